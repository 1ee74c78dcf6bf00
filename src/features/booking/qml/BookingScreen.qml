import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The booking form: a doctor, a date within the next 60 days, one of that
// day's free times, and the patient's name, mobile number and complaint.
// The form object holds the fields, their checks and the booking itself.
ScreenPage {
    id: page
    objectName: "bookingScreen"
    title: qsTr("حجز موعد عيادة فوري")
    branded: true

    readonly property BookingForm form: BookingForm {
        // A doctor handed over by the route stays chosen even when the
        // directory's list does not hold it.
        doctorId: page.route && page.route.params.doctorId !== undefined ? page.route.params.doctorId : 0
        onIncomplete: message => page.snack(message, Theme.alert)
        onNoted: message => page.snack(message, Theme.alert)
        onBooked: appointment => App.router.replace("/appointment-confirmation", appointment)
    }

    // The heading of a step of the form.
    component StepTitle: Label {
        Layout.fillWidth: true
        Layout.topMargin: 6
        color: Theme.darkText
        font.pixelSize: Theme.fontBodyLarge
        font.bold: true
        wrapMode: Text.WordWrap
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 32, 720)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            spacing: 12

            ErrorBox {
                objectName: "bookingErrorBox"
                Layout.fillWidth: true
                text: page.form.action.error
            }

            StepTitle { text: qsTr("1. الطبيب المعالج والعيادة *") }
            BookingDoctorBox {
                Layout.fillWidth: true
                form: page.form
            }

            StepTitle { text: qsTr("2. تاريخ الموعد الطبي *") }
            BookingDateTile {
                Layout.fillWidth: true
                form: page.form
            }

            StepTitle { text: qsTr("3. الأوقات المتاحة للحجز *") }
            BookingFreeTimes {
                Layout.fillWidth: true
                form: page.form
            }

            StepTitle { text: qsTr("4. بيانات المريض والأعراض *") }
            BookingPatientFields {
                Layout.fillWidth: true
                form: page.form
                nextItem: confirmButton
            }

            GradientButton {
                id: confirmButton
                objectName: "confirmBookingButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                implicitHeight: Theme.scaled(52)
                text: qsTr("تأكيد وحفظ الحجز الطبي")
                Accessible.name: confirmButton.text
                busy: page.form.action.running
                onClicked: {
                    page.forceActiveFocus() // closes the input panel too
                    page.form.submit()
                }
            }
        }
    }
}
