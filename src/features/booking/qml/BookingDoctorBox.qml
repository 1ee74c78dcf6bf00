import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The doctor of a booking: a drop-down of the directory's current search.
// A doctor chosen by the route that the list does not hold stays chosen; it
// is named after its profile once that is known, else by its number.
ColumnLayout {
    id: choice
    required property BookingForm form
    spacing: 12

    readonly property DoctorListModel doctors: DoctorListModel {}
    readonly property Load doctorsLoad: choice.doctors.load
    // Asked for only when the loaded list does not hold the chosen doctor.
    readonly property DoctorProfile unlisted: DoctorProfile {
        doctorId: choice.doctorsLoad !== null && choice.doctorsLoad.ready && box.currentIndex < 0 ? choice.form.doctorId : 0
    }

    // The row of a doctor in the list, or -1.
    function rowOf(doctorId: real): int {
        for (let row = 0; row < box.count; ++row) {
            if (box.valueAt(row).id === doctorId)
                return row
        }
        return -1
    }

    ComboBox {
        id: box
        objectName: "doctorBox"
        Layout.fillWidth: true
        implicitHeight: Theme.scaled(52)
        model: choice.doctors
        textRole: "fullName"
        valueRole: "record"
        currentIndex: choice.rowOf(choice.form.doctorId)
        onActivated: row => choice.form.doctorId = box.valueAt(row).id
        displayText: {
            if (choice.form.doctorId === 0)
                return qsTr("اختر الاستشاري أو الطبيب المطلوب")
            if (box.currentIndex >= 0 && box.currentValue) // the value follows the index
                return qsTr("د. ") + box.currentValue.fullName + " (" + box.currentValue.specialization + ")"
            if (choice.unlisted.known)
                return qsTr("د. ") + choice.unlisted.doctor.fullName + " (" + choice.unlisted.doctor.specialization + ")"
            return qsTr("د. ") + "#" + choice.form.doctorId
        }
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        Accessible.name: box.displayText
        background: Rectangle {
            radius: 12
            color: Theme.surface
            border.color: box.activeFocus || box.popup.visible ? Theme.primary : Theme.border
            border.width: box.activeFocus ? 2 : 1
        }
        contentItem: RowLayout {
            spacing: 10
            Icon {
                Layout.leftMargin: 14
                name: "medical_services"
                size: 22
                color: Theme.primary
            }
            Label {
                objectName: "doctorBoxText"
                Layout.fillWidth: true
                // The mark keeps the closing bracket after a Latin name.
                text: box.displayText + "\u200E"
                color: choice.form.doctorId === 0 ? Theme.placeholderText : Theme.darkText
                font: box.font
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
        }
        delegate: ItemDelegate {
            id: entry
            required property int index
            required property string fullName
            required property string specialization
            width: entry.ListView.view.width
            // The popup's list follows the highlighted entry.
            highlighted: entry.ListView.isCurrentItem
            text: qsTr("د. ") + entry.fullName + " (" + entry.specialization + ")"
            Accessible.name: entry.text
            contentItem: Label {
                text: entry.text + "\u200E"
                color: Theme.darkText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: entry.ListView.isCurrentItem
                elide: Text.ElideRight
            }
        }
    }
    ProgressBar {
        objectName: "doctorListProgress"
        Layout.fillWidth: true
        visible: choice.doctorsLoad !== null && choice.doctorsLoad.loading
        indeterminate: true
    }
    Label {
        objectName: "doctorListError"
        Layout.fillWidth: true
        visible: choice.doctorsLoad !== null && choice.doctorsLoad.failed
        text: qsTr("تعذر تحميل قائمة الأطباء: ") + (choice.doctorsLoad !== null ? choice.doctorsLoad.failureText : "")
        color: Theme.alert
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.WordWrap
    }
}
