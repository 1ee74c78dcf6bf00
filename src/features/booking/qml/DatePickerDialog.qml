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
    property int shownMonth: dialog.pendingDate.getMonth()
    property int shownYear: dialog.pendingDate.getFullYear()

    readonly property var arabic: Qt.locale()

    signal picked(date date)

    // Months counted from year 0, to compare and step them.
    function monthKey(year: int, month: int): int { return year * 12 + month }
    readonly property bool canGoBack: dialog.monthKey(dialog.shownYear, dialog.shownMonth)
                                      > dialog.monthKey(dialog.firstDate.getFullYear(), dialog.firstDate.getMonth())
    readonly property bool canGoForward: dialog.monthKey(dialog.shownYear, dialog.shownMonth)
                                         < dialog.monthKey(dialog.lastDate.getFullYear(), dialog.lastDate.getMonth())
    function moveMonth(step: int) {
        const key = dialog.monthKey(dialog.shownYear, dialog.shownMonth) + step
        dialog.shownYear = Math.floor(key / 12)
        dialog.shownMonth = key % 12
    }

    // Opens on the month of the preselected day.
    onAboutToShow: {
        dialog.pendingDate = dialog.selectedDate
        dialog.shownYear = dialog.selectedDate.getFullYear()
        dialog.shownMonth = dialog.selectedDate.getMonth()
    }
    onAccepted: dialog.picked(dialog.pendingDate)

    modal: true
    dim: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 360, 380)
    padding: 0
    topPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    font.family: Theme.fontFamily
    background: Rectangle { radius: 20; color: Theme.surface }

    PopupFocus { popup: dialog }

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
                color: Theme.tint(Theme.onPrimary, 0.8)
                font.pixelSize: Theme.fontSmall
            }
            Label {
                objectName: "pendingDateLabel"
                Layout.fillWidth: true
                text: Format.longDate(dialog.pendingDate)
                color: Theme.onPrimary
                font.pixelSize: Theme.fontTitleLarge
                font.bold: true
                wrapMode: Text.WordWrap
            }
        }
    }

    // The popup's own content: the overlay does not inherit the window's
    // right-to-left layout, so the calendar turns it on itself.
    ColumnLayout {
        anchors.fill: parent
        spacing: 4
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            ToolButton {
                id: previousMonth
                objectName: "previousMonth"
                enabled: dialog.canGoBack
                contentItem: Icon { name: "chevron_right"; color: previousMonth.enabled ? Theme.darkText : Theme.border }
                focusPolicy: Qt.StrongFocus
                onClicked: dialog.moveMonth(-1)
                Accessible.name: qsTr("الشهر السابق")
                Accessible.onPressAction: previousMonth.clicked()
            }
            Label {
                objectName: "monthTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: dialog.arabic.standaloneMonthName(dialog.shownMonth, Locale.LongFormat) + " " + dialog.shownYear
                Accessible.role: Accessible.Heading
                color: Theme.darkText
                font.pixelSize: Theme.fontSubtitle
                font.bold: true
            }
            ToolButton {
                id: nextMonth
                objectName: "nextMonth"
                enabled: dialog.canGoForward
                contentItem: Icon { name: "chevron_left"; color: nextMonth.enabled ? Theme.darkText : Theme.border }
                focusPolicy: Qt.StrongFocus
                onClicked: dialog.moveMonth(1)
                Accessible.name: qsTr("الشهر التالي")
                Accessible.onPressAction: nextMonth.clicked()
            }
        }

        DayOfWeekRow {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            delegate: Label {
                id: dayName
                required property string narrowName
                text: dayName.narrowName
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
        }

        DatePickerMonthGrid {
            objectName: "monthGrid"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            month: dialog.shownMonth
            year: dialog.shownYear
            firstDate: dialog.firstDate
            lastDate: dialog.lastDate
            pendingDate: dialog.pendingDate
            onPicked: day => dialog.pendingDate = day
        }
    }

    // The buttons at the trailing end, cancelling first.
    footer: RowLayout {
        spacing: 8
        Button {
            id: cancelButton
            objectName: "datePickerCancel"
            Layout.leftMargin: 8 // the outer side, once mirrored
            Layout.bottomMargin: 6
            text: qsTr("إلغاء")
            Accessible.name: qsTr("إلغاء")
            Accessible.onPressAction: cancelButton.clicked()
            flat: true
            Material.foreground: Theme.secondaryText
            onClicked: dialog.reject()
        }
        Button {
            id: okButton
            objectName: "datePickerOk"
            Layout.bottomMargin: 6
            text: qsTr("موافق")
            Accessible.name: qsTr("موافق")
            Accessible.onPressAction: okButton.clicked()
            flat: true
            font.bold: true
            Material.foreground: Theme.primary
            onClicked: dialog.accept()
        }
        Item { Layout.fillWidth: true }
    }
}
