import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The white panel at the top of the catalogue: the search field, applied
// when submitted, and the row with the in-stock chip and the way to the
// rare-medicine tenders. The field starts empty whatever the search in
// force (another screen may have set it).
Rectangle {
    id: panel
    readonly property ListingFilter filter: ListingFilter

    implicitHeight: column.implicitHeight + 24
    color: Theme.surface

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        spacing: 8

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Math.max(48, searchInput.implicitHeight)
            radius: 14
            color: Theme.lightBackground
            border.color: searchInput.activeFocus ? Theme.primary : Theme.none
            border.width: searchInput.activeFocus ? 2 : 0

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 8
                Icon {
                    name: "search"
                    size: 22
                    color: Theme.primary
                }
                TextField {
                    id: searchInput
                    objectName: "listingSearchField"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    placeholderText: qsTr("ابحث عن أدوية، مستلزمات عظام، أجهزة...")
                    placeholderTextColor: Theme.placeholderText
                    color: Theme.darkText
                    font.pixelSize: Theme.fontBody
                    background: null
                    topPadding: 10
                    bottomPadding: 10
                    leftPadding: 0
                    rightPadding: 0
                    horizontalAlignment: TextInput.AlignRight
                    LayoutMirroring.enabled: false
                    inputMethodHints: Qt.ImhNoPredictiveText
                    Accessible.name: qsTr("البحث في المتجر الطبي")
                    Accessible.description: searchInput.placeholderText
                    Accessible.searchEdit: true
                    onAccepted: panel.filter.setSearch(searchInput.text.trim())
                }
                ToolButton {
                    id: clearButton
                    objectName: "clearListingSearch"
                    visible: searchInput.text.length > 0
                    implicitWidth: 36
                    implicitHeight: 36
                    contentItem: Icon { name: "close"; size: 20; color: Theme.secondaryText }
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: qsTr("مسح البحث")
                    Accessible.onPressAction: clearButton.clicked()
                    onClicked: {
                        searchInput.clear()
                        panel.filter.setSearch("")
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            MarketChip {
                objectName: "inStockChip"
                filter: true
                text: qsTr("متوفر بالمخزون فقط")
                selected: panel.filter.inStockOnly
                onClicked: panel.filter.setInStockOnly(!panel.filter.inStockOnly)
            }
            Item { Layout.fillWidth: true }
            Button {
                id: tendersButton
                objectName: "tendersButton"
                flat: true
                text: qsTr("مناقصات الأدوية النادرة")
                font.pixelSize: Theme.fontSmall
                font.bold: true
                Accessible.name: tendersButton.text
                Accessible.onPressAction: tendersButton.clicked()
                onClicked: App.router.push("/marketplace/rfq")
                contentItem: ButtonFace {
                    text: tendersButton.text
                    font: tendersButton.font
                    iconName: "campaign"
                    colour: Theme.primary
                }
                background: Rectangle {
                    radius: 10
                    color: tendersButton.down ? Theme.tint(Theme.primary, 0.08) : Theme.none
                    FocusRing {
                        shown: tendersButton.visualFocus
                        cornerRadius: 10
                    }
                }
            }
        }
    }
}
