import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The doctor directory as a scrolling grid: what the screen puts before it
// (`intro`), the directory's head with the loading, error or empty view,
// then the doctors of the current search. Cards are made as they come into
// view, and the next page is fetched when the last card is made. While a
// search loads or after it failed, the cards of the previous one are hidden.
GridView {
    id: grid
    // Shown above the directory's head, as wide as the content.
    property Component intro
    // The doctors of the directory's current search.
    readonly property DoctorListModel doctors: DoctorListModel {}
    // The content: centred, 16 points from each side, at most 1100 wide.
    readonly property real columnWidth: Math.min(grid.width - 32, 1100)
    readonly property real sideMargin: (grid.width - grid.columnWidth) / 2
    readonly property real gap: 14
    // Cards per row: one on narrow windows, more as the width allows.
    readonly property int columns: Math.max(1, Math.min(3, Math.floor((grid.columnWidth + grid.gap) / 380)))
    readonly property real cardWidth: Math.floor((grid.columnWidth - (grid.columns - 1) * grid.gap) / grid.columns)
    // The cards are as high as the highest card made at this width, and at
    // least as high as a card whose texts take one line each (its picture,
    // figures, button, spacing and padding). Heights only grow until the
    // width changes, so that cards measured before their layout settles
    // cannot shrink the rows.
    readonly property real shortestCard: 190
    property real cardHeight: grid.shortestCard
    // The cards show the current search.
    readonly property bool listReady: grid.doctors.load !== null && grid.doctors.load.ready
    // The view was at its top before the header's height changed (today's
    // queue came, the width changed); it stays there, as a page would.
    property bool atTop: true

    // Measures the cards again once the current changes have settled.
    function remeasure() { measuring.restart() }

    objectName: "doctorGrid"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // Cards are made as they scroll into view, none ahead of it off screen:
    // each card is a good many items, and most are never scrolled to.
    cacheBuffer: 0
    cellWidth: grid.width / grid.columns
    cellHeight: grid.cardHeight + grid.gap
    model: grid.doctors
    ScrollBar.vertical: PageScrollBar {}
    onContentYChanged: grid.atTop = grid.contentY <= grid.originY + 0.5
    onOriginYChanged: if (grid.atTop) grid.contentY = grid.originY
    onCardWidthChanged: {
        grid.cardHeight = grid.shortestCard
        grid.remeasure()
    }

    Timer {
        id: measuring
        interval: 0
        onTriggered: {
            const items = grid.contentItem.children
            let highest = 0
            for (let i = 0; i < items.length; ++i)
                if (items[i] !== grid.headerItem && items[i] !== grid.footerItem)
                    highest = Math.max(highest, items[i].implicitHeight)
            grid.cardHeight = Math.max(grid.cardHeight, highest)
        }
    }

    // The view places its header and footer; right to left, it can leave
    // them off by a cell after a resize without cards, so their content is
    // placed against the view itself.
    header: Column {
        id: head
        readonly property DoctorDirectorySection view: head.GridView.view as DoctorDirectorySection
        width: head.view.width
        topPadding: 16
        bottomPadding: head.view.gap
        spacing: 24
        Loader {
            id: introLoader
            x: head.view.sideMargin - head.x
            width: head.view.columnWidth
            visible: introLoader.item !== null
            sourceComponent: head.view.intro
        }
        ColumnLayout {
            x: head.view.sideMargin - head.x
            width: head.view.columnWidth
            spacing: 14
            DirectoryHeader {
                Layout.fillWidth: true
            }
            DirectoryStates {
                Layout.fillWidth: true
                list: head.view.doctors
            }
        }
    }

    delegate: Item {
        id: cell
        required property var record
        required property int index
        readonly property DoctorDirectorySection view: cell.GridView.view as DoctorDirectorySection
        width: cell.view.cellWidth
        height: cell.view.cellHeight
        visible: cell.view.listReady
        implicitHeight: card.implicitHeight
        onImplicitHeightChanged: cell.view.remeasure()

        DoctorCard {
            id: card
            anchors.left: cell.left
            anchors.leftMargin: cell.view.sideMargin
                                + (cell.index % cell.view.columns) * (cell.view.cardWidth + cell.view.gap - cell.view.cellWidth)
            width: cell.view.cardWidth
            height: Math.max(card.implicitHeight, cell.view.cardHeight)
            record: cell.record
        }
    }

    footer: Item {
        id: foot
        readonly property DoctorDirectorySection view: foot.GridView.view as DoctorDirectorySection
        width: foot.view.width
        height: (more.visible ? more.implicitHeight : 0) + 10
        BusyIndicator {
            id: more
            objectName: "directoryLoadingMore"
            x: foot.view.width / 2 - more.width / 2 - foot.x
            visible: foot.view.doctors.loadingMore
            running: more.visible
            Accessible.name: qsTr("جارٍ التحميل")
        }
    }
}
