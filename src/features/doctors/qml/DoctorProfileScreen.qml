import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// A doctor's profile: credentials, fee, biography, clinic and working hours,
// and the way to book.
ScreenPage {
    id: page
    // The biography shows its English section; Arabic each time the page opens.
    property alias showEnglishBio: biography.showEnglish
    readonly property string name: DoctorDirectory.displayName(profile.doctor)

    function call() { Desktop.call(profile.doctor.clinicPhone) }

    DoctorProfile {
        id: profile
        doctorId: page.route && page.route.params.id !== undefined ? page.route.params.id : 0
    }

    title: profile.known ? qsTr("د. ") + page.name
         : profile.load !== null && profile.load.failed ? qsTr("الملف الطبي") : qsTr("جاري التحميل...")
    branded: profile.known
    bar.titleName: "profileStateTitle"
    bar.brandedTitleName: "profileTitle"
    barActions: ToolButton {
        id: callAction
        objectName: "callClinicAction"
        visible: profile.known && profile.doctor.clinicPhone.length > 0
        contentItem: Icon { name: "call"; color: Theme.onPrimary }
        focusPolicy: Qt.StrongFocus
        onClicked: page.call()
        ToolTip.text: qsTr("اتصال بالعيادة")
        ToolTip.visible: callAction.hovered || callAction.pressed
        ToolTip.delay: 400
        Accessible.name: qsTr("اتصال بالعيادة")
        Accessible.onPressAction: callAction.clicked()
    }

    LoadView {
        anchors.fill: parent
        load: profile.load
        errorTitle: qsTr("تعذر تحميل بيانات الطبيب: ")
        showFailureText: true
        loadingText: qsTr("جاري جلب الملف الطبي...")
        spinnerName: "profileLoading"
        errorName: "profileError"
        errorTextName: "profileErrorText"

        Flickable {
            id: flick
            objectName: "profileContent"
            anchors.fill: parent
            contentHeight: content.implicitHeight + 24
            clip: true
            ScrollBar.vertical: PageScrollBar {}

            ColumnLayout {
                id: content
                width: flick.width
                spacing: 16

                ProfileHeader {
                    Layout.fillWidth: true
                    doctor: profile.doctor
                    name: page.name
                }
                ProfileBiographyCard {
                    id: biography
                    Layout.preferredWidth: Math.min(content.width - 32, 860)
                    Layout.alignment: Qt.AlignHCenter
                    bio: profile.doctor.bio
                }
                ProfileHoursCard {
                    Layout.preferredWidth: Math.min(content.width - 32, 860)
                    Layout.alignment: Qt.AlignHCenter
                    doctor: profile.doctor
                    onCallClicked: page.call()
                }
            }
        }
    }

    // Fee and booking, fixed under the content.
    footer: ProfileBookingBar {
        visible: profile.known
        doctor: profile.doctor
        name: page.name
    }
}
