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
    implicitHeight: strip.shown ? Math.max(48, allChip.implicitHeight + 12) : 0
    color: Theme.surface

    // "All sections" stays at the start; the categories scroll beside it.
    MarketChip {
        id: allChip
        objectName: "categoryChip:"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("جميع الأقسام")
        selected: strip.filter.category === ""
        onClicked: strip.filter.setCategory("")
    }

    ListView {
        id: chips
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: allChip.right
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 12
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Right to left, the row starts at the right edge; a new width would
        // otherwise leave it scrolled.
        onWidthChanged: chips.positionViewAtBeginning()
        model: strip.categories
        delegate: Item {
            id: cell
            required property string nameAr
            required property string slug
            implicitWidth: chip.implicitWidth
            height: chips.height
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
