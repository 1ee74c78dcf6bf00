import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The day of a booking: a tile showing it that opens the calendar of the
// days the form allows. A screen reader reads "تاريخ الموعد" and the day.
ItemDelegate {
    id: tile
    required property BookingForm form
    objectName: "dateTile"
    implicitHeight: Theme.scaled(56)
    focusPolicy: Qt.StrongFocus
    Accessible.name: qsTr("تاريخ الموعد: %1").arg(tile.form.dateText)
    Accessible.onPressAction: tile.clicked()
    onClicked: picker.open()

    background: Rectangle {
        radius: 12
        color: tile.down ? Theme.lightBackground : Theme.surface
        border.color: Theme.border
        border.width: 1
        FocusRing {
            shown: tile.visualFocus
            cornerRadius: 12
        }
    }
    contentItem: RowLayout {
        spacing: 10
        Icon { name: "calendar_month"; size: 22; color: Theme.primary }
        Label {
            objectName: "dateText"
            Layout.fillWidth: true
            text: tile.form.dateText
            color: Theme.darkText
            font.pixelSize: Theme.fontBodyLarge
            font.bold: true
            elide: Text.ElideRight
        }
        Icon { name: "edit"; size: 20; color: Theme.secondaryText }
    }

    DatePickerDialog {
        id: picker
        selectedDate: tile.form.dateAtNoon
        firstDate: tile.form.firstDateAtNoon
        lastDate: tile.form.lastDateAtNoon
        onPicked: date => tile.form.date = date
    }
}
