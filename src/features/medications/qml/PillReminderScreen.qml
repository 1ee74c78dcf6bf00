import QtQuick
import Qelora

// The medication reminder ("/pill-reminder"): today's prescribed
// medications with their dose buttons and refill, and the log the server
// keeps of the doses recorded. The bar's button opens the pharmacy.
// Signed out, an invitation to sign in.
ScreenPage {
    id: page
    objectName: "pillReminderScreen"
    readonly property bool signedIn: App.auth.isAuthenticated
    title: qsTr("منبه ومتابعة الأدوية")
    branded: true
    bar.brandedTitleName: "pillReminderTitle"
    bar.titleName: "pillReminderTitle"
    ground: Theme.lightBackground

    barActions: [
        FileBarAction {
            objectName: "pharmacyAction"
            iconName: "storefront"
            tip: qsTr("صرف الأدوية من الصيدلية")
            onClicked: App.router.push("/marketplace")
        }
    ]

    SignInPrompt {
        objectName: "signInPrompt"
        visible: !page.signedIn
        anchors.centerIn: parent
        text: qsTr("سجل الدخول لمتابعة أدويتك وتسجيل جرعاتك")
    }

    // The file and the log are asked for once the patient has signed in.
    Loader {
        objectName: "pillReminderContent"
        anchors.fill: parent
        active: page.signedIn
        source: "PillReminderContent.qml"
    }
}
