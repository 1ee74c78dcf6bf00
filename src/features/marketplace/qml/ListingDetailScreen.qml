pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One listing: its picture, title, store and price, the quantity price
// tiers, the description, and the bar that opens the checkout.
ScreenPage {
    id: page
    objectName: "listingDetailScreen"
    // The quantity the price row was computed for: the row follows the
    // listing, not each press in the sheet.
    property int pricedQuantity: 1

    ListingSource {
        id: detail
        slug: page.route && page.route.params.slug !== undefined ? page.route.params.slug : ""
        onChanged: page.pricedQuantity = page.checkout.quantity
    }
    readonly property listing listing: detail.listing
    // The purchase of this listing: its quantity stays while the page does,
    // between openings of the sheet. Once the server has made the order,
    // the sheet closes and the order's page takes this one's place.
    readonly property CheckoutForm checkout: CheckoutForm {
        listing: page.listing
        onOrdered: order => {
            App.router.back()
            App.router.replace("/marketplace/orders/" + order.id)
        }
    }

    function openCheckout() {
        App.router.openSheet(Qt.resolvedUrl("CheckoutSheet.qml"), { "screen": page })
    }

    title: detail.known ? page.listing.title : ""
    branded: detail.known
    bar.logoSize: 26
    bar.brandedTitleName: "listingTitle"
    ground: Theme.lightBackground

    BusyIndicator {
        objectName: "listingLoading"
        anchors.centerIn: parent
        visible: detail.load !== null && detail.load.loading && !detail.known
        running: visible
        Accessible.name: qsTr("جارٍ التحميل")
    }
    Label {
        objectName: "listingError"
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
        objectName: "listingContent"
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

            // The picture, or a large placeholder.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 240
                radius: 16
                color: Theme.surface
                border.color: Theme.border
                Image {
                    id: picture
                    objectName: "listingPicture"
                    anchors.fill: parent
                    anchors.margins: 12
                    source: page.listing.hasThumbnail ? App.mediaUrl(page.listing.thumbnailUrl) : ""
                    sourceSize.height: 480
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                    cache: true
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: picture.status === Image.Loading
                    running: visible
                }
                Icon {
                    anchors.centerIn: parent
                    visible: picture.status === Image.Null || picture.status === Image.Error
                    name: "medical_services"
                    size: 96
                    color: Theme.placeholderText
                }
            }

            AppCard {
                id: summaryCard
                Layout.fillWidth: true
                implicitHeight: summaryColumn.implicitHeight + 2 * summaryCard.padding
                ColumnLayout {
                    id: summaryColumn
                    width: parent.width
                    spacing: 10
                    Label {
                        objectName: "detailTitle"
                        Layout.fillWidth: true
                        text: detail.known ? page.listing.title : ""
                        color: Theme.darkText
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        wrapMode: Text.WordWrap
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Icon { name: "verified_user"; size: 18; color: Theme.darkGreen }
                        Label {
                            objectName: "detailStore"
                            Layout.fillWidth: true
                            text: qsTr("المتجر المورد: %1").arg(detail.known ? page.listing.storeName : "")
                            color: Theme.primary
                            font.pixelSize: Theme.fontSmall
                            font.bold: true
                            wrapMode: Text.WordWrap
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.border
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        Label {
                            objectName: "detailPrice"
                            text: detail.known ? Format.whole(detail.unitPriceFor(page.pricedQuantity)) + " " + page.listing.currencyDisplay : ""
                            color: Theme.primary
                            font.pixelSize: Theme.fontHeadlineLarge
                            font.bold: true
                        }
                        Label {
                            topPadding: 10
                            text: qsTr("للقطعة / العلبة")
                            color: Theme.secondaryText
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }
            }

            AppCard {
                id: tiersCard
                Layout.fillWidth: true
                implicitHeight: tiersColumn.implicitHeight + 2 * tiersCard.padding
                objectName: "tiersCard"
                visible: page.listing.hasPriceTiers
                ColumnLayout {
                    id: tiersColumn
                    width: parent.width
                    spacing: 10
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("شرائح خصم الكميات بالجملة (Wholesale Tiers)")
                        color: Theme.darkText
                        font.pixelSize: Theme.fontSubtitle
                        font.bold: true
                        wrapMode: Text.WordWrap
                    }
                    Repeater {
                        model: page.listing.priceTiers
                        delegate: RowLayout {
                            id: tierRow
                            objectName: "tierRow"
                            required property priceTier modelData
                            readonly property string rangeText: qsTr("من %1 %2 قطعة:").arg(tierRow.modelData.minQuantity)
                                .arg(tierRow.modelData.hasUpperBound ? qsTr("إلى ") + tierRow.modelData.maxQuantity : qsTr("فما فوق"))
                            readonly property string priceText: Format.whole(tierRow.modelData.unitPrice) + " " + page.listing.currencyDisplay
                            Layout.fillWidth: true
                            spacing: 8
                            Accessible.role: Accessible.StaticText
                            Accessible.name: tierRow.rangeText + " " + tierRow.priceText
                            Label {
                                Layout.fillWidth: true
                                text: tierRow.rangeText
                                color: Theme.darkText
                                font.pixelSize: Theme.fontBody
                                wrapMode: Text.WordWrap
                            }
                            Label {
                                objectName: "tierPrice"
                                text: tierRow.priceText
                                color: Theme.deepOrange
                                font.pixelSize: Theme.fontBody
                                font.bold: true
                            }
                        }
                    }
                }
            }

            AppCard {
                id: specsCard
                Layout.fillWidth: true
                implicitHeight: specsColumn.implicitHeight + 2 * specsCard.padding
                ColumnLayout {
                    id: specsColumn
                    width: parent.width
                    spacing: 10
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("المواصفات والتفاصيل الطبية")
                        color: Theme.darkText
                        font.pixelSize: Theme.fontSubtitle
                        font.bold: true
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        objectName: "detailDescription"
                        Layout.fillWidth: true
                        text: detail.known ? page.listing.description : ""
                        color: Theme.darkText
                        font.pixelSize: Theme.fontBody
                        lineHeight: 1.5
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        objectName: "detailPackaging"
                        Layout.fillWidth: true
                        visible: page.listing.packagingDetails.length > 0
                        text: qsTr("طريقة التعبئة: %1").arg(detail.known ? page.listing.packagingDetails : "")
                        color: Theme.secondaryText
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }

    // The purchase, fixed under the content.
    component BuyBar: Rectangle {
        id: buyBar
        signal buy()
        implicitHeight: buyButton.implicitHeight + 24
        color: Theme.surface
        Rectangle { width: buyBar.width; height: 1; color: Theme.border }
        PrimaryButton {
            id: buyButton
            objectName: "buyNowButton"
            anchors.centerIn: parent
            width: Math.min(buyBar.width - 32, 860)
            iconName: "flash_on"
            text: qsTr("شراء فوري وحجز بالمستودع")
            onClicked: buyBar.buy()
        }
    }
    footer: BuyBar {
        visible: detail.known
        onBuy: page.openCheckout()
    }
}
