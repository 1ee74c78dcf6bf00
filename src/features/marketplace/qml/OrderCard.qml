import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One order of the patient: its number and status (in colour, icon and
// words), store and date, total and item count, the time left on the stock
// reservation while payment is awaited, the courier once one is assigned,
// and the actions its status allows. The card opens the order.
AppCard {
    id: card
    required property marketOrder record
    // The patient asked to cancel this order; the screen confirms.
    signal cancelRequested()

    readonly property color tone: card.record.statusColour
    // The time left on the stock reservation, as it stands when the card is made.
    readonly property string countdown: MarketOrders.countdown(card.record)
    readonly property string orderPath: "/marketplace/orders/" + card.record.id

    objectName: "orderCard"
    clickable: true
    border.color: Theme.tint(card.tone, 0.25)
    implicitHeight: content.implicitHeight + 2 * card.padding
    name: qsTr("طلب #%1").arg(card.record.orderNumber)
    description: qsTr("الحالة: %1، %2، الإجمالي %3").arg(card.record.statusDisplay).arg(card.record.sellerStoreName)
                 .arg(Format.whole(card.record.grandTotal) + " " + card.record.currencyDisplay)
    onClicked: App.router.push(card.orderPath)

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Icon { name: card.record.statusIcon; size: 22; color: card.tone }
            Label {
                objectName: "orderNumber"
                Layout.fillWidth: true
                text: "#" + card.record.orderNumber
                color: Theme.darkText
                font.family: "monospace"
                font.pixelSize: Theme.fontBody
                font.bold: true
                elide: Text.ElideRight
                // "#ORD-1" reads left to right inside the Arabic card.
                horizontalAlignment: Text.AlignLeft
            }
            Rectangle {
                objectName: "statusChip"
                readonly property string text: statusLabel.text
                implicitWidth: statusLabel.implicitWidth + 16
                implicitHeight: statusLabel.implicitHeight + 6
                radius: 8
                color: Theme.tint(card.tone, 0.12)
                Label {
                    id: statusLabel
                    anchors.centerIn: parent
                    text: card.record.statusDisplay
                    color: card.tone
                    font.pixelSize: Theme.fontCaption
                    font.bold: true
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Icon { name: "storefront"; size: 18; color: Theme.secondaryText }
            Label {
                objectName: "orderStore"
                Layout.fillWidth: true
                text: card.record.sellerStoreName
                color: Theme.darkText
                font.pixelSize: Theme.fontSmall
                font.bold: true
                elide: Text.ElideRight
            }
            Icon { name: "schedule"; size: 16; color: Theme.secondaryText }
            Label {
                objectName: "orderDate"
                text: card.record.createdDate
                color: Theme.secondaryText
                font.pixelSize: Theme.fontCaption
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.border
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    text: qsTr("إجمالي الطلب:")
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontCaption
                }
                Label {
                    objectName: "orderTotal"
                    Layout.fillWidth: true
                    text: Format.whole(card.record.grandTotal) + " " + card.record.currencyDisplay
                    color: Theme.primary
                    font.pixelSize: Theme.fontSubtitle
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
            }
            Rectangle {
                objectName: "itemsChip"
                visible: card.record.totalItemsCount > 0
                implicitWidth: itemsLabel.implicitWidth + 16
                implicitHeight: itemsLabel.implicitHeight + 6
                radius: 8
                color: Theme.lightBackground
                border.color: Theme.border
                Label {
                    id: itemsLabel
                    anchors.centerIn: parent
                    text: qsTr("%1 أصناف طبية").arg(card.record.totalItemsCount)
                    color: Theme.darkText
                    font.pixelSize: Theme.fontCaption
                    font.bold: true
                }
            }
        }

        // The time left on the stock reservation.
        Rectangle {
            objectName: "reservationBox"
            Layout.fillWidth: true
            visible: card.record.isAwaitingPayment && card.countdown.length > 0
            implicitHeight: reservationRow.implicitHeight + 16
            radius: 10
            color: Theme.amberBackground
            border.color: Theme.noteBorder
            RowLayout {
                id: reservationRow
                anchors.fill: parent
                anchors.margins: 8
                spacing: 6
                Icon { name: "hourglass_top"; size: 18; color: Theme.noteIcon }
                Label {
                    objectName: "reservationText"
                    Layout.fillWidth: true
                    text: qsTr("حجز المخزون: %1").arg(card.countdown)
                    color: Theme.noteText
                    font.pixelSize: Theme.fontCaption
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
            }
        }

        // The courier, with a call button.
        Rectangle {
            objectName: "courierBox"
            Layout.fillWidth: true
            visible: card.record.hasCourierPhone
            implicitHeight: courierRow.implicitHeight + 12
            radius: 10
            color: Theme.tint(Theme.success, 0.08)
            border.color: Theme.tint(Theme.success, 0.3)
            RowLayout {
                id: courierRow
                anchors.fill: parent
                anchors.margins: 6
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                spacing: 6
                Icon { name: "local_shipping"; size: 18; color: Theme.darkGreen }
                Label {
                    objectName: "courierName"
                    Layout.fillWidth: true
                    text: qsTr("المندوب: %1").arg(card.record.deliveryManifest.driverName)
                    color: Theme.darkText
                    font.pixelSize: Theme.fontCaption
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                MarketIconButton {
                    objectName: "callCourierButton"
                    implicitWidth: 36
                    implicitHeight: 36
                    iconName: "call"
                    tip: qsTr("اتصال بالمندوب")
                    onClicked: Desktop.call(card.record.deliveryManifest.driverPhone)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Button {
                id: detailsButton
                objectName: "orderDetailsButton"
                Layout.fillWidth: true
                implicitHeight: Math.max(40, implicitContentHeight + 12)
                text: qsTr("تفاصيل الطلب")
                font.pixelSize: Theme.fontSmall
                font.bold: true
                Accessible.name: detailsButton.text
                Accessible.onPressAction: detailsButton.clicked()
                onClicked: App.router.push(card.orderPath)
                background: Rectangle {
                    radius: 10
                    color: detailsButton.down ? Theme.tint(Theme.primary, 0.08) : Theme.none
                    border.color: Theme.primary
                    border.width: 1
                    FocusRing {
                        shown: detailsButton.visualFocus
                        cornerRadius: 10
                    }
                }
                contentItem: ButtonFace {
                    text: detailsButton.text
                    font: detailsButton.font
                    iconName: "visibility"
                    colour: Theme.primary
                }
            }

            Button {
                id: receiptButton
                objectName: "attachReceiptButton"
                visible: card.record.isAwaitingPayment
                Layout.fillWidth: true
                implicitHeight: Math.max(40, implicitContentHeight + 12)
                text: qsTr("رفع السند")
                font.pixelSize: Theme.fontSmall
                font.bold: true
                Accessible.name: receiptButton.text
                Accessible.onPressAction: receiptButton.clicked()
                onClicked: App.router.push(card.orderPath)
                background: Rectangle {
                    radius: 10
                    color: Theme.darkGreen
                    opacity: receiptButton.down ? 0.85 : 1
                    FocusRing {
                        shown: receiptButton.visualFocus
                        cornerRadius: 10
                    }
                }
                contentItem: ButtonFace {
                    text: receiptButton.text
                    font: receiptButton.font
                    iconName: "upload"
                    colour: Theme.onPrimary
                }
            }

            MarketIconButton {
                objectName: "cancelOrderButton"
                visible: card.record.isAwaitingPayment
                iconName: "cancel"
                tone: Theme.alert
                tip: qsTr("إلغاء الطلب")
                onClicked: card.cancelRequested()
            }
            MarketIconButton {
                objectName: "whatsAppButton"
                visible: !card.record.isAwaitingPayment
                iconName: "chat"
                tone: Theme.darkGreen
                tip: qsTr("تنسيق عبر واتساب")
                onClicked: MarketOrders.openOrderWhatsApp(card.record)
            }
        }
    }
}
