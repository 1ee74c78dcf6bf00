import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// The patient's appointments in three lists: upcoming, completed and
// cancelled (AppointmentsContent, built while signed in). Signed out, an
// invitation to sign in.
ScreenPage {
    id: page
    objectName: "myAppointmentsScreen"
    readonly property bool signedIn: App.auth.isAuthenticated
    title: page.signedIn ? qsTr("مواعيدي الطبية") : qsTr("مواعيدي - ") + App.branding.name
    branded: page.signedIn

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

    SignInPrompt {
        objectName: "signInPrompt"
        visible: !page.signedIn
        anchors.centerIn: parent
        text: qsTr("سجل الدخول لعرض وإدارة مواعيدك الطبية")
    }

    // A visitor's tab holds the invitation alone: the lists, the question
    // and the cancellation are built once the patient has signed in.
    Loader {
        id: contentLoader
        objectName: "appointmentsContent"
        anchors.fill: parent
        active: page.signedIn
        source: "AppointmentsContent.qml"
        onLoaded: (contentLoader.item as AppointmentsContent).currentTab = Qt.binding(() => tabs.currentIndex)
    }
}
