import QtQuick
import Qelora

// The free times of a booking as chips, in reading order; the chip of the
// form's time shows as chosen.
Flow {
    id: chips
    required property BookingForm form
    spacing: 8

    Repeater {
        model: chips.form.times
        delegate: BookingTimeChip {
            id: chip
            required property string modelData
            // The row of chips that holds this one.
            readonly property BookingTimeChips row: chip.parent as BookingTimeChips
            time: chip.modelData
            selected: chip.row !== null && chip.row.form.time === chip.modelData
            onClicked: chip.row.form.time = chip.modelData
        }
    }
}
