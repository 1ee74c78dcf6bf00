import QtQuick
import QtQuick.Layouts
import Qelora

// The signed-in patient's appointments: the three lists of the tab chosen in
// the screen's bar, the question before cancelling and the cancellation.
Item {
    id: content
    // The list shown (0 upcoming, 1 completed, 2 cancelled): the screen's bar
    // sets it.
    property int currentTab: 0
    // Fetches the appointments for as long as the patient is signed in.
    readonly property MyAppointmentsModel appointments: MyAppointmentsModel {}

    // Opens the question before cancelling an appointment.
    function askToCancel(record: appointment) {
        cancelDialog.chosen = record
        cancelDialog.open()
    }

    LoadView {
        anchors.fill: parent
        load: content.appointments.load
        errorTitle: qsTr("حدث خطأ في تحميل المواعيد: ")

        StackLayout {
            objectName: "appointmentLists"
            anchors.fill: parent
            currentIndex: content.currentTab

            AppointmentList {
                tab: "upcoming"
                source: content.appointments
                onCancelRequested: record => content.askToCancel(record)
            }
            AppointmentList {
                tab: "completed"
                source: content.appointments
                onCancelRequested: record => content.askToCancel(record)
            }
            AppointmentList {
                tab: "cancelled"
                source: content.appointments
                onCancelRequested: record => content.askToCancel(record)
            }
        }
    }

    ConfirmDialog {
        id: cancelDialog
        objectName: "cancelDialog"
        // The appointment asked about; none before the first question.
        property var chosen: null
        title: qsTr("إلغاء الموعد الطبي")
        // The date is isolated left to right, so that its parts keep their
        // order after Arabic text.
        text: cancelDialog.chosen === null ? ""
              : qsTr("هل أنت متأكد من رغبتك في إلغاء موعدك مع د. %1 بتاريخ %2؟")
                    .arg(cancelDialog.chosen.doctorName).arg("\u2066" + cancelDialog.chosen.date + "\u2069")
        dismissText: qsTr("تراجع")
        dismissName: "keepAppointmentButton"
        confirmText: qsTr("نعم، إلغاء الموعد")
        confirmName: "confirmCancelButton"
        textName: "cancelDialogText"
        onConfirmed: cancellation.cancel(cancelDialog.chosen.id)
    }

    // Failures are not shown: the card simply stays in its list.
    AppointmentCancellation {
        id: cancellation
        objectName: "appointmentCancellation"
        onSucceeded: {
            if (content.visible)
                App.snack(qsTr("تم إلغاء الموعد بنجاح"), Theme.success, 4000)
        }
    }
}
