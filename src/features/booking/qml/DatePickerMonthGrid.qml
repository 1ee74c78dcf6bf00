import QtQuick
import QtQuick.Controls
import Qelora

// The days of one month of the date picker: only the days from `firstDate`
// to `lastDate` can be chosen, `pendingDate` shows as chosen, and `picked`
// tells a day that was clicked or pressed from the keyboard.
MonthGrid {
    id: grid
    property date firstDate
    property date lastDate
    property date pendingDate
    signal picked(date day)
    spacing: 2

    // Days compared by their calendar day only (times of day are ignored).
    function dayKey(year: int, month: int, day: int): int { return year * 10000 + month * 100 + day }
    function keyOf(day: date): int { return grid.dayKey(day.getFullYear(), day.getMonth(), day.getDate()) }
    function selectable(year: int, month: int, day: int): bool {
        const key = grid.dayKey(year, month, day)
        return key >= grid.keyOf(grid.firstDate) && key <= grid.keyOf(grid.lastDate)
    }

    // A day: a button, so that the keyboard can choose it too.
    delegate: AbstractButton {
        id: cell
        required property int day
        required property int month
        required property int year
        required property bool today
        // The grid, above the row of days that holds the button.
        readonly property DatePickerMonthGrid grid: cell.parent ? cell.parent.parent as DatePickerMonthGrid : null
        readonly property bool inMonth: cell.grid !== null && cell.month === cell.grid.month
        readonly property bool enabledDay: cell.inMonth && cell.grid.selectable(cell.year, cell.month, cell.day)
        readonly property bool chosen: cell.inMonth
                                       && cell.grid.keyOf(cell.grid.pendingDate) === cell.grid.dayKey(cell.year, cell.month, cell.day)
        implicitWidth: 40
        implicitHeight: Theme.scaled(40)
        enabled: cell.enabledDay
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: Format.longDate(new Date(cell.year, cell.month, cell.day, 12))
        // The ring of today and the filled circle of the chosen day, in words.
        Accessible.description: cell.chosen ? qsTr("محدد")
                              : cell.today ? qsTr("اليوم")
                              : cell.enabledDay ? "" : qsTr("غير متاح")
        Accessible.selected: cell.chosen
        Accessible.onPressAction: cell.clicked()
        onClicked: cell.grid.picked(new Date(cell.year, cell.month, cell.day, 12))
        background: Rectangle {
            anchors.centerIn: parent
            width: Math.min(cell.width, cell.height, 38)
            height: width
            radius: width / 2
            color: cell.chosen ? Theme.primary : Theme.none
            border.color: cell.visualFocus ? Theme.focusRing
                        : cell.today && !cell.chosen && cell.inMonth ? Theme.primary : Theme.none
            border.width: cell.visualFocus ? Theme.focusRingWidth : 1
        }
        contentItem: Label {
            visible: cell.inMonth
            text: cell.day
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: cell.chosen ? Theme.onPrimary : (cell.enabledDay ? Theme.darkText : Theme.mutedBorder)
            font.pixelSize: Theme.fontBody
            font.bold: cell.chosen || cell.today
        }
        HoverHandler {
            cursorShape: cell.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
