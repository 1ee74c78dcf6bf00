pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The medical marketplace's catalogue (the fourth tab): the search, the
// in-stock chip and the categories over a grid of the listings they
// select. The search, category and in-stock choice belong to the run and
// stay when the patient comes back.
ScreenPage {
    id: page
    objectName: "marketplaceScreen"
    title: qsTr("متجر %1 الطبي").arg(App.branding.name)
    branded: true
    bar.logoSize: 32
    bar.brandedTitleName: "marketplaceTitle"
    barActions: [
        MarketBarAction {
            objectName: "myOrdersAction"
            iconName: "receipt_long"
            tip: qsTr("طلباتي ومشترياتي")
            onClicked: App.router.push("/marketplace/orders")
        },
        MarketBarAction {
            objectName: "newRfqAction"
            iconName: "campaign"
            tip: qsTr("طلب دواء نادر (مناقصة RFQ)")
            onClicked: App.router.push("/marketplace/rfq/new")
        }
    ]

    readonly property ListingListModel listings: ListingListModel {}

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CatalogueHeader {
            Layout.fillWidth: true
        }
        CategoryStrip {
            Layout.fillWidth: true
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.border
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "listingsLoading"
                anchors.centerIn: parent
                visible: page.listings.load !== null && page.listings.load.loading
                running: visible
                Accessible.name: qsTr("جارٍ التحميل")
            }

            Label {
                objectName: "listingsError"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                visible: page.listings.load !== null && page.listings.load.failed
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("حدث خطأ في تحميل المتجر: %1").arg(page.listings.load ? page.listings.load.errorText : "")
                color: Theme.alert
                font.pixelSize: Theme.fontBody
                wrapMode: Text.WordWrap
            }

            ColumnLayout {
                objectName: "listingsEmpty"
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                visible: page.listings.load !== null && page.listings.load.ready && page.listings.count === 0
                spacing: 12
                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "remove_shopping_cart"
                    size: 56
                    color: Theme.placeholderText
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("لا توجد أصناف تطابق بحثك حالياً.")
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.WordWrap
                }
                PrimaryButton {
                    objectName: "rfqFromEmptyButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: parent.width
                    iconName: "add"
                    text: qsTr("طلب توفير هذا الصنف عبر مناقصة RFQ")
                    onClicked: App.router.push("/marketplace/rfq/new")
                }
            }

            GridView {
                id: grid
                objectName: "listingGrid"
                // Two columns on a phone; a wider window takes as many more
                // as fit cards of at least `narrowest` points.
                readonly property real columnsWidth: Math.min(parent.width - 24, 1400)
                readonly property real gap: 10
                readonly property real narrowest: 200
                readonly property int columns: Math.max(2, Math.floor((grid.columnsWidth + grid.gap) / (grid.narrowest + grid.gap)))
                readonly property real cardWidth: (grid.columnsWidth - (grid.columns - 1) * grid.gap) / grid.columns
                // The highest card made so far: cards grow with the text size.
                property real tallest: 0
                // Width to height 0.68 up to a phone's card; a wider card is
                // no taller than that, or than its content.
                readonly property real cardHeight: Math.max(Math.min(grid.cardWidth, grid.narrowest) / 0.68, grid.tallest)

                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: grid.columnsWidth + grid.gap
                visible: page.listings.load !== null && page.listings.load.ready && page.listings.count > 0
                clip: true
                topMargin: 12
                bottomMargin: 12
                boundsBehavior: Flickable.StopAtBounds
                // Cards are made as they scroll into view, none ahead of it off screen:
                // each card is a good many items, and most are never scrolled to.
                cacheBuffer: 0
                cellWidth: grid.cardWidth + grid.gap
                cellHeight: grid.cardHeight + grid.gap
                model: page.listings
                ScrollBar.vertical: PageScrollBar {}

                delegate: Item {
                    id: cell
                    required property listing record
                    width: grid.cellWidth
                    height: grid.cellHeight
                    ListingCard {
                        id: card
                        x: (cell.width - card.width) / 2
                        width: grid.cardWidth
                        height: grid.cellHeight - grid.gap
                        record: cell.record
                        onImplicitHeightChanged: grid.tallest = Math.max(grid.tallest, card.implicitHeight)
                        Component.onCompleted: grid.tallest = Math.max(grid.tallest, card.implicitHeight)
                    }
                }
            }
        }
    }
}
