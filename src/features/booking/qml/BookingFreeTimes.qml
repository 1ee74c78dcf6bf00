import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The free times of the chosen doctor on the chosen day, as chips; a hint
// while no doctor is chosen, a spinner while they load.
ColumnLayout {
    id: times
    required property BookingForm form
    readonly property Load freeTimes: times.form.freeTimes
    spacing: 12

    Label {
        objectName: "chooseDoctorFirst"
        Layout.fillWidth: true
        visible: times.form.doctorId === 0
        text: qsTr("يرجى اختيار الطبيب أولاً لعرض مواعيد الدوام")
        color: Theme.secondaryText
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.WordWrap
    }
    BusyIndicator {
        objectName: "slotsSpinner"
        Layout.alignment: Qt.AlignHCenter
        visible: times.freeTimes !== null && !times.freeTimes.ready && !times.freeTimes.failed
        running: visible
        Accessible.name: qsTr("جارٍ التحميل")
    }
    Label {
        objectName: "slotsError"
        Layout.fillWidth: true
        visible: times.freeTimes !== null && times.freeTimes.failed
        text: qsTr("تعذر تحميل فترات المواعيد المتاحة")
        color: Theme.alert
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.WordWrap
    }
    Label {
        objectName: "noFreeSlots"
        Layout.fillWidth: true
        visible: times.freeTimes !== null && times.freeTimes.ready && times.form.times.length === 0
        text: qsTr("لا توجد فترات شاغرة في هذا التاريخ. يرجى اختيار يوم آخر.")
        color: Theme.alert
        font.pixelSize: Theme.fontSmall
        font.bold: true
        wrapMode: Text.WordWrap
    }
    BookingTimeChips {
        objectName: "slotChips"
        Layout.fillWidth: true
        visible: times.freeTimes !== null && times.freeTimes.ready
        form: times.form
    }
}
