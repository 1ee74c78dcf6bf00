import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// The patient's appointments in three lists: upcoming, completed and
// cancelled. A kept tab page: its model fetches the appointments for as long
// as it exists. Signed out, an invitation to sign in.
ScreenPage {
    id: page
    objectName: "myAppointmentsScreen"
    readonly property bool signedIn: App.auth.isAuthenticated
    title: page.signedIn ? qsTr("مواعيدي الطبية") : qsTr("مواعيدي - ") + App.branding.name
    branded: page.signedIn

    // Opens the question before cancelling an appointment.
    function askToCancel(record: appointment) {
        cancelDialog.chosen = record
        cancelDialog.open()
    }

    // A tab of the bar: white text, faded while not chosen. A page tab has
    // no press action of its own for screen readers; this one chooses it.
    component AppointmentTab: TabButton {
        id: tabButton
        font.pixelSize: Theme.fontBody
        font.bold: true
        Accessible.name: tabButton.text
        Accessible.role: Accessible.PageTab
        Accessible.selected: tabButton.checked
        Accessible.onPressAction: tabButton.checked = true
        FocusRing {
            shown: tabButton.visualFocus
            offset: -3
        }
        contentItem: Label {
            text: tabButton.text
            font: tabButton.font
            color: tabButton.checked ? Theme.onPrimary : Theme.tint(Theme.onPrimary, 0.7)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    bar.extension: TabBar {
        id: tabs
        objectName: "appointmentTabs"
        width: parent ? parent.width : 0
        visible: page.signedIn
        height: page.signedIn ? implicitHeight : 0
        Material.accent: Theme.onPrimary
        background: null
        AppointmentTab { text: qsTr("القادمة") }
        AppointmentTab { text: qsTr("المكتملة") }
        AppointmentTab { text: qsTr("الملغاة") }
    }

    readonly property MyAppointmentsModel all: MyAppointmentsModel {}

    SignInPrompt {
        objectName: "signInPrompt"
        visible: !page.signedIn
        anchors.centerIn: parent
        text: qsTr("سجل الدخول لعرض وإدارة مواعيدك الطبية")
    }

    LoadView {
        anchors.fill: parent
        visible: page.signedIn
        load: page.all.load
        errorTitle: qsTr("حدث خطأ في تحميل المواعيد: ")

        StackLayout {
            objectName: "appointmentLists"
            anchors.fill: parent
            currentIndex: tabs.currentIndex

            AppointmentList {
                tab: "upcoming"
                source: page.all
                onCancelRequested: record => page.askToCancel(record)
            }
            AppointmentList {
                tab: "completed"
                source: page.all
                onCancelRequested: record => page.askToCancel(record)
            }
            AppointmentList {
                tab: "cancelled"
                source: page.all
                onCancelRequested: record => page.askToCancel(record)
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
            if (page.visible)
                page.snack(qsTr("تم إلغاء الموعد بنجاح"), Theme.success)
        }
    }
}
