pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One order: its status banner with the reservation's end, the items and
// the total, the payment section while payment is awaited, and the courier
// once one is assigned.
ScreenPage {
    id: page
    objectName: "orderDetailScreen"

    OrderSource {
        id: detail
        orderId: page.route && page.route.params.id !== undefined ? page.route.params.id : ""
    }
    readonly property marketOrder order: detail.order
    // The payment proof of this order: the store's accounts (asked for
    // whatever the status) and the sheet's entries, which stay while the
    // page does. A proof the server took brings the order back anew.
    readonly property PaymentProofForm proof: PaymentProofForm {
        order: page.order
    }

    // The system's file dialog for the receipt; a file picked after the
    // sheet closed still lands in the proof.
    readonly property FilePicker receiptPicker: FilePicker {
        title: qsTr("اختيار صورة السند أو الإشعار")
        filterLabel: page.proof.fileFilterLabel
        extensions: page.proof.fileExtensions
        onPicked: path => page.proof.choosePath(path)
    }

    function openProofSheet() {
        App.router.openSheet(Qt.resolvedUrl("PaymentProofSheet.qml"), { "screen": page })
    }

    // The number with its "#" is isolated left to right inside the Arabic
    // title (else the "#" lands after the number).
    title: detail.known ? qsTr("طلب #%1").replace("#%1", "\u2066#%1\u2069").arg(page.order.orderNumber) : ""
    branded: detail.known
    bar.showBrandName: true
    bar.logoSize: 28
    bar.brandedTitleName: "orderTitle"
    ground: Theme.lightBackground

    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.border
    }

    BusyIndicator {
        objectName: "orderLoading"
        anchors.centerIn: parent
        visible: detail.load !== null && detail.load.loading && !detail.known
        running: visible
        Accessible.name: qsTr("جارٍ التحميل")
    }
    Label {
        objectName: "orderError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        visible: detail.load !== null && detail.load.failed
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("حدث خطأ: %1").arg(detail.load ? detail.load.failureText : "")
        color: Theme.alert
        font.pixelSize: Theme.fontBody
        wrapMode: Text.WordWrap
    }

    Flickable {
        id: flick
        objectName: "orderContent"
        anchors.fill: parent
        visible: detail.known && !(detail.load !== null && detail.load.failed)
        contentHeight: column.implicitHeight + 32
        clip: true
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 32, 860)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            spacing: 14

            // The status, in the banner's colour and in words.
            Rectangle {
                id: banner
                objectName: "statusBanner"
                // The status table's banner colour (green or orange).
                readonly property color tone: page.order.bannerColour
                Layout.fillWidth: true
                implicitHeight: bannerRow.implicitHeight + 28
                radius: 16
                color: Theme.tint(banner.tone, 0.1)
                border.color: Theme.tint(banner.tone, 0.4)
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("الحالة: %1").arg(page.order.statusDisplay)
                RowLayout {
                    id: bannerRow
                    anchors.fill: parent
                    anchors.margins: 14
                    spacing: 12
                    Icon {
                        name: page.order.greenBanner ? "verified" : "pending_actions"
                        size: 40
                        color: banner.tone
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            objectName: "bannerStatus"
                            Layout.fillWidth: true
                            text: page.order.statusDisplay
                            color: banner.tone
                            font.pixelSize: Theme.fontSubtitleLarge
                            font.bold: true
                            wrapMode: Text.WordWrap
                        }
                        Label {
                            objectName: "reservedUntil"
                            Layout.fillWidth: true
                            visible: page.order.isAwaitingPayment && page.order.reservedUntil.length > 0
                            text: qsTr("المخزون محجوز لك حتى: %1").arg(page.order.reservedUntil)
                            color: Theme.secondaryText
                            font.pixelSize: Theme.fontSmall
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }

            AppCard {
                id: itemsCard
                Layout.fillWidth: true
                implicitHeight: itemsColumn.implicitHeight + 2 * itemsCard.padding
                objectName: "itemsCard"
                ColumnLayout {
                    id: itemsColumn
                    width: parent.width
                    spacing: 10
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("الأصناف المطلوبة (%1)").arg(page.order.items.length)
                        color: Theme.darkText
                        font.pixelSize: Theme.fontSubtitle
                        font.bold: true
                        wrapMode: Text.WordWrap
                    }
                    Divider {}
                    Repeater {
                        model: page.order.items
                        delegate: RowLayout {
                            id: itemRow
                            objectName: "orderItemRow"
                            required property orderItem modelData
                            Layout.fillWidth: true
                            spacing: 10
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label {
                                    Layout.fillWidth: true
                                    text: itemRow.modelData.itemTitle
                                    color: Theme.darkText
                                    font.pixelSize: Theme.fontBody
                                    font.bold: true
                                    wrapMode: Text.WordWrap
                                }
                                Label {
                                    objectName: "itemQuantity"
                                    Layout.fillWidth: true
                                    text: qsTr("الكمية: %1 × %2 %3").arg(itemRow.modelData.quantity)
                                            .arg(Format.whole(itemRow.modelData.unitPrice)).arg(page.order.currencyDisplay)
                                    color: Theme.secondaryText
                                    font.pixelSize: Theme.fontCaption
                                    wrapMode: Text.WordWrap
                                }
                            }
                            Label {
                                objectName: "itemLineTotal"
                                text: Format.whole(itemRow.modelData.lineTotal) + " " + page.order.currencyDisplay
                                color: Theme.primary
                                font.pixelSize: Theme.fontBody
                                font.bold: true
                            }
                        }
                    }
                    Divider {}
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("الإجمالي الكلي:")
                            color: Theme.darkText
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                        }
                        Label {
                            objectName: "orderGrandTotal"
                            text: Format.whole(page.order.grandTotal) + " " + page.order.currencyDisplay
                            color: Theme.darkGreen
                            font.pixelSize: Theme.fontSubtitleLarge
                            font.bold: true
                        }
                    }
                }
            }

            // The store's accounts and the receipt, while payment is awaited.
            PaymentSection {
                Layout.fillWidth: true
                visible: page.order.isAwaitingPayment
                form: page.proof
                onAttachRequested: page.openProofSheet()
            }

            AppCard {
                id: courierCard
                Layout.fillWidth: true
                implicitHeight: courierColumn.implicitHeight + 2 * courierCard.padding
                objectName: "courierCard"
                visible: page.order.hasDeliveryManifest
                ColumnLayout {
                    id: courierColumn
                    width: parent.width
                    spacing: 10
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        Rectangle {
                            implicitWidth: 44
                            implicitHeight: 44
                            radius: 22
                            color: Theme.tint(Theme.primary, 0.12)
                            Icon {
                                anchors.centerIn: parent
                                name: "local_shipping"
                                size: 24
                                color: Theme.primary
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                objectName: "courierTitle"
                                Layout.fillWidth: true
                                text: qsTr("مندوب الشحن: %1").arg(page.order.deliveryManifest.driverName)
                                color: Theme.darkText
                                font.pixelSize: Theme.fontBody
                                font.bold: true
                                wrapMode: Text.WordWrap
                            }
                            Label {
                                objectName: "manifestNumber"
                                Layout.fillWidth: true
                                text: qsTr("رقم بوليصة الشحن: %1").arg(page.order.deliveryManifest.manifestNumber)
                                color: Theme.secondaryText
                                font.pixelSize: Theme.fontCaption
                                wrapMode: Text.WordWrap
                            }
                        }
                        MarketIconButton {
                            objectName: "callDriverButton"
                            visible: page.order.deliveryManifest.driverPhone.length > 0
                            iconName: "call"
                            tip: qsTr("اتصال بالمندوب")
                            onClicked: Desktop.call(page.order.deliveryManifest.driverPhone)
                        }
                    }
                }
            }
        }
    }
}
