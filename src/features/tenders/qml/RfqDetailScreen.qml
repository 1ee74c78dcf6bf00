pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One request for quotation ("/marketplace/rfq/:id"): what is asked for,
// how much, where to, until when and by whom, the target price when the
// buyer set one, and the suppliers' quotes. The request is looked up in the
// list of open requests (fetched when the screen is opened first); an id
// that is not there says so.
ScreenPage {
    id: page
    objectName: "rfqDetailScreen"
    readonly property RfqRecord detail: RfqRecord {
        rfqId: page.route && page.route.params.id !== undefined ? page.route.params.id : ""
    }
    readonly property rfqRequest request: page.detail.request

    title: page.detail.found ? page.request.title : qsTr("تفاصيل المناقصة")
    branded: true
    bar.logoSize: 26
    bar.brandedTitleName: "rfqDetailTitle"
    bar.titleName: "rfqDetailTitle"

    // A labelled line of the request's card.
    component InfoRow: RowLayout {
        id: info
        property string iconName
        property string label
        property string value
        property bool leftToRight: false
        visible: info.value.length > 0
        Layout.fillWidth: true
        spacing: 8
        Icon { name: info.iconName; size: 20; color: Theme.primary }
        Label {
            text: info.label
            color: Theme.secondaryText
            font.pixelSize: Theme.fontSmall
        }
        Label {
            objectName: "rfqInfoValue"
            // A date keeps its own width (and its left-to-right order) beside
            // its label; other values take the rest of the line, right to left.
            Layout.fillWidth: !info.leftToRight
            text: info.leftToRight ? "\u200E" + info.value : "\u200F" + info.value
            color: Theme.darkText
            font.pixelSize: Theme.fontSmall
            font.bold: true
            wrapMode: Text.WordWrap
        }
        Item {
            visible: info.leftToRight
            Layout.fillWidth: true
        }
    }

    LoadView {
        anchors.fill: parent
        load: page.detail.load
        errorTitle: qsTr("حدث خطأ: ")
        spinnerName: "rfqDetailLoading"

        EmptyView {
            objectName: "rfqNotFound"
            visible: !page.detail.found
            anchors.centerIn: parent
            text: qsTr("لم يتم العثور على هذا الطلب، ربما أُغلق أو لم يعد متاحاً.")
        }

        Flickable {
            id: flick
            anchors.fill: parent
            visible: page.detail.found
            contentWidth: width
            contentHeight: column.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: PageScrollBar {}

            ColumnLayout {
                id: column
                width: Math.min(flick.width - 32, 860)
                x: (flick.width - column.width) / 2
                y: 16
                spacing: 14

                AppCard {
                    id: summary
                    Layout.fillWidth: true
                    implicitHeight: summaryColumn.implicitHeight + 2 * summary.padding
                    ColumnLayout {
                        id: summaryColumn
                        width: parent.width
                        spacing: 10
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            Label {
                                objectName: "rfqDetailName"
                                Layout.fillWidth: true
                                text: page.request.title
                                color: Theme.darkText
                                font.pixelSize: Theme.fontTitle
                                font.bold: true
                                wrapMode: Text.WordWrap
                            }
                            Rectangle {
                                objectName: "rfqStatus"
                                readonly property string text: statusLabel.text
                                visible: statusLabel.text.length > 0
                                implicitWidth: statusLabel.implicitWidth + 16
                                implicitHeight: statusLabel.implicitHeight + 6
                                radius: 8
                                color: Theme.tint(Theme.success, 0.12)
                                Label {
                                    id: statusLabel
                                    anchors.centerIn: parent
                                    text: page.request.statusDisplay
                                    color: Theme.darkGreen
                                    font.pixelSize: Theme.fontCaption
                                    font.bold: true
                                }
                            }
                        }
                        Label {
                            objectName: "rfqNumber"
                            visible: page.request.rfqNumber.length > 0
                            // "RFQ-2026-0007" reads left to right inside the Arabic card.
                            text: "\u2066" + page.request.rfqNumber + "\u2069"
                            color: Theme.secondaryText
                            font.family: Theme.monospaceFamily
                            font.pixelSize: Theme.fontSmall
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: Theme.border
                        }
                        InfoRow {
                            objectName: "rfqQuantity"
                            iconName: "inventory_2"
                            label: qsTr("الكمية المطلوبة:")
                            value: page.request.quantityText
                        }
                        InfoRow {
                            objectName: "rfqCity"
                            iconName: "location_on"
                            label: qsTr("المدينة المقصودة:")
                            value: page.request.destinationCity
                        }
                        InfoRow {
                            objectName: "rfqTargetPrice"
                            iconName: "sell"
                            label: qsTr("السعر المستهدف للوحدة:")
                            value: page.request.targetPriceText
                        }
                        InfoRow {
                            objectName: "rfqExpiry"
                            iconName: "event"
                            label: qsTr("ينتهي في:")
                            value: page.request.expiryDate
                            leftToRight: true
                        }
                        InfoRow {
                            objectName: "rfqBuyer"
                            iconName: "person"
                            label: qsTr("صاحب الطلب:")
                            value: page.request.buyerDisplayName
                        }
                    }
                }

                AppCard {
                    id: specsCard
                    Layout.fillWidth: true
                    visible: page.request.hasSpecifications
                    implicitHeight: specsColumn.implicitHeight + 2 * specsCard.padding
                    ColumnLayout {
                        id: specsColumn
                        width: parent.width
                        spacing: 6
                        Label {
                            text: qsTr("المواصفات المطلوبة")
                            color: Theme.darkText
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                        }
                        Label {
                            objectName: "rfqSpecifications"
                            Layout.fillWidth: true
                            text: page.request.specifications
                            color: Theme.deepText
                            font.pixelSize: Theme.fontSmall
                            wrapMode: Text.WordWrap
                        }
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    spacing: 8
                    Icon { name: "local_offer"; size: 22; color: Theme.primary }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("عروض الموردين")
                        color: Theme.darkText
                        font.pixelSize: Theme.fontSubtitle
                        font.bold: true
                    }
                    Label {
                        objectName: "rfqDetailBadge"
                        text: page.request.badgeText
                        color: Theme.fixedBlue
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                    }
                }

                Label {
                    objectName: "rfqNoQuotes"
                    Layout.fillWidth: true
                    visible: !page.request.hasQuotes
                    text: qsTr("لم تصل عروض من الموردين لهذا الطلب بعد.")
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontSmall
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }

                Repeater {
                    model: page.request.quoteList
                    delegate: QuoteCard {
                        id: quoteCard
                        required property rfqQuote modelData
                        Layout.fillWidth: true
                        quote: quoteCard.modelData
                    }
                }
            }
        }
    }
}
