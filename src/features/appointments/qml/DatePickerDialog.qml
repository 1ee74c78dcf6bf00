import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// A modal calendar: one month at a time, only the days from `firstDate` to
// `lastDate` can be chosen. `picked` tells the chosen day when confirmed;
// cancelling or closing the dialog tells nothing.
Dialog {
    id: dialog
    objectName: "datePicker"

    // The day shown as chosen when the dialog opens.
    property date selectedDate: new Date()
    property date firstDate: new Date()
    property date lastDate: new Date()
    // The day chosen so far in this opening of the dialog.
    property date pendingDate: new Date()
    // The month on show.
    property int shownMonth: pendingDate.getMonth()
    property int shownYear: pendingDate.getFullYear()

    readonly property var arabic: Qt.locale()

    signal picked(date date)

    // Days compared by their calendar day only (times of day are ignored).
    function dayKey(year, month, day) { return year * 10000 + month * 100 + day }
    function keyOf(date) { return dayKey(date.getFullYear(), date.getMonth(), date.getDate()) }
    function selectable(year, month, day) {
        const key = dayKey(year, month, day)
        return key >= keyOf(firstDate) && key <= keyOf(lastDate)
    }
    function monthKey(year, month) { return year * 12 + month }
    readonly property bool canGoBack: monthKey(shownYear, shownMonth) > monthKey(firstDate.getFullYear(), firstDate.getMonth())
    readonly property bool canGoForward: monthKey(shownYear, shownMonth) < monthKey(lastDate.getFullYear(), lastDate.getMonth())
    function moveMonth(step) {
        const m = monthKey(shownYear, shownMonth) + step
        shownYear = Math.floor(m / 12)
        shownMonth = m % 12
    }

    // Opens on the month of the preselected day.
    onAboutToShow: {
        pendingDate = selectedDate
        shownYear = selectedDate.getFullYear()
        shownMonth = selectedDate.getMonth()
    }
    onAccepted: picked(pendingDate)

    modal: true
    dim: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 360, 380)
    padding: 0
    topPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    font.family: Theme.fontFamily
    background: Rectangle { radius: 20; color: "white" }

    header: Rectangle {
        implicitHeight: headerColumn.implicitHeight + 32
        radius: 20
        color: Theme.primary
        // Square lower corners under the rounded ones.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 20; color: Theme.primary }
        ColumnLayout {
            id: headerColumn
            anchors.fill: parent
            anchors.margins: 16
            spacing: 4
            Label {
                Layout.fillWidth: true
                text: qsTr("اختر تاريخ الموعد")
                color: Qt.rgba(1, 1, 1, 0.8)
                font.pixelSize: 13
            }
            Label {
                objectName: "pendingDateLabel"
                Layout.fillWidth: true
                text: Format.longDate(dialog.pendingDate)
                color: "white"
                font.pixelSize: 20
                font.bold: true
                wrapMode: Text.WordWrap
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 4
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            ToolButton {
                objectName: "previousMonth"
                enabled: dialog.canGoBack
                contentItem: Icon { name: "chevron_right"; color: parent.enabled ? Theme.darkText : Theme.border }
                onClicked: dialog.moveMonth(-1)
                Accessible.name: qsTr("الشهر السابق")
            }
            Label {
                objectName: "monthTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: dialog.arabic.standaloneMonthName(dialog.shownMonth, Locale.LongFormat) + " " + dialog.shownYear
                color: Theme.darkText
                font.pixelSize: 16
                font.bold: true
            }
            ToolButton {
                objectName: "nextMonth"
                enabled: dialog.canGoForward
                contentItem: Icon { name: "chevron_left"; color: parent.enabled ? Theme.darkText : Theme.border }
                onClicked: dialog.moveMonth(1)
                Accessible.name: qsTr("الشهر التالي")
            }
        }

        DayOfWeekRow {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            locale: dialog.arabic
            delegate: Label {
                required property string narrowName
                text: narrowName
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.secondaryText
                font.pixelSize: 13
                font.bold: true
            }
        }

        MonthGrid {
            id: grid
            objectName: "monthGrid"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            month: dialog.shownMonth
            year: dialog.shownYear
            locale: dialog.arabic
            spacing: 2
            delegate: Item {
                id: cell
                required property int day
                required property int month
                required property int year
                required property bool today
                readonly property bool inMonth: month === grid.month
                readonly property bool enabledDay: inMonth && dialog.selectable(year, month, day)
                readonly property bool chosen: inMonth && dialog.keyOf(dialog.pendingDate) === dialog.dayKey(year, month, day)
                implicitWidth: 40
                implicitHeight: 40
                Rectangle {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height, 38)
                    height: width
                    radius: width / 2
                    color: cell.chosen ? Theme.primary : "transparent"
                    border.color: cell.today && !cell.chosen && cell.inMonth ? Theme.primary : "transparent"
                    border.width: 1
                }
                Label {
                    anchors.centerIn: parent
                    visible: cell.inMonth
                    text: cell.day
                    color: cell.chosen ? "white" : (cell.enabledDay ? Theme.darkText : "#CBD5E1")
                    font.pixelSize: 14
                    font.bold: cell.chosen || cell.today
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: cell.enabledDay
                    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: dialog.pendingDate = new Date(cell.year, cell.month, cell.day, 12)
                }
            }
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignLeft // the far end in a right-to-left layout
        background: null
        Button {
            objectName: "datePickerCancel"
            text: qsTr("إلغاء")
            flat: true
            Material.foreground: Theme.secondaryText
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "datePickerOk"
            text: qsTr("موافق")
            flat: true
            font.bold: true
            Material.foreground: Theme.primary
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
