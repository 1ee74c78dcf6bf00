import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The day of a booking: a tile showing it that opens the calendar of the
// days the form allows.
ItemDelegate {
    id: tile
    required property BookingForm form
    objectName: "dateTile"
    implicitHeight: 56
    Accessible.name: tile.form.dateText
    onClicked: picker.open()

    background: Rectangle {
        radius: 12
        color: tile.down ? Theme.lightBackground : Theme.surface
        border.color: tile.visualFocus ? Theme.primary : Theme.border
        border.width: tile.visualFocus ? 2 : 1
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
