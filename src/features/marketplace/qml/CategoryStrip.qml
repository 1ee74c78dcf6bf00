pragma ComponentBehavior: Bound
import QtQuick
import Qelora

// The categories of the catalogue in a row that scrolls sideways: "all
// sections" first, then each category in the server's order. It takes no
// space until the categories have come and are not empty.
Rectangle {
    id: strip
    readonly property ListingFilter filter: ListingFilter
    readonly property CategoryListModel categories: CategoryListModel {}
    readonly property bool shown: strip.categories.load !== null && strip.categories.load.ready
                                  && strip.categories.count > 0

    objectName: "categoryStrip"
    visible: strip.shown
    implicitHeight: strip.shown ? Math.max(48, chips.tallest + 8) : 0
    color: Theme.surface

    ListView {
        id: chips
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Right to left, the row starts at the right edge; a new width would
        // otherwise leave it scrolled.
        onWidthChanged: positionViewAtBeginning()
        model: strip.categories
        // The highest chip (they grow with the text size).
        property real tallest: 36
        header: Item {
            implicitWidth: allChip.implicitWidth + 8
            height: chips.height
            MarketChip {
                id: allChip
                objectName: "categoryChip:"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("جميع الأقسام")
                selected: strip.filter.category === ""
                onClicked: strip.filter.setCategory("")
            }
        }
        delegate: Item {
            id: cell
            required property string nameAr
            required property string slug
            implicitWidth: chip.implicitWidth
            height: chips.height
            Component.onCompleted: chips.tallest = Math.max(chips.tallest, chip.implicitHeight)
            MarketChip {
                id: chip
                objectName: "categoryChip:" + cell.slug
                anchors.verticalCenter: parent.verticalCenter
                text: cell.nameAr
                selected: strip.filter.category === cell.slug
                onClicked: strip.filter.setCategory(cell.slug)
            }
        }
    }
}
