import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The patient's account: who is signed in, the way to the family file and
// the emergency card, and signing out. Signed out, an invitation to sign in.
ScreenPage {
    id: page
    objectName: "profileScreen"
    readonly property AuthService auth: App.auth
    readonly property AppRouter router: App.router
    readonly property bool signedIn: page.auth.isAuthenticated && page.auth.state.hasUser

    title: page.signedIn ? qsTr("الملف الشخصي والحساب") : App.branding.name
    branded: page.signedIn
    bar.objectName: page.signedIn ? "profileBar" : "signedOutBar"
    bar.logoSize: 32
    ground: page.signedIn ? Theme.lightBackground : Theme.background

    barActions: [
        ToolButton {
            id: passAction
            objectName: "healthPassAction"
            visible: page.signedIn
            contentItem: Icon { name: "qr_code_2"; color: Theme.onPrimary }
            focusPolicy: Qt.StrongFocus
            onClicked: HealthPassSource.showHealthPassSheet()
            ToolTip.text: qsTr("جواز قيلورا الذكي")
            ToolTip.visible: passAction.hovered || passAction.pressed
            ToolTip.delay: 400
            Accessible.name: passAction.ToolTip.text
            Accessible.onPressAction: passAction.clicked()
            FocusRing {
                shown: passAction.visualFocus
                cornerRadius: width / 2
                offset: -2
            }
        },
        ToolButton {
            id: signOutAction
            objectName: "signOutAction"
            visible: page.signedIn
            contentItem: Icon { name: "logout"; color: Theme.onPrimary }
            focusPolicy: Qt.StrongFocus
            onClicked: signOutDialog.open()
            ToolTip.text: qsTr("تسجيل الخروج")
            ToolTip.visible: signOutAction.hovered || signOutAction.pressed
            ToolTip.delay: 400
            Accessible.name: signOutAction.ToolTip.text
            Accessible.onPressAction: signOutAction.clicked()
        }
    ]

    SignOut {
        id: signOut
        // The screen that signed out goes to the sign-in screen.
        onSucceeded: if (page.visible) page.router.go("/login")
    }

    // Signed out: an invitation to sign in.
    SignInPrompt {
        objectName: "signInPrompt"
        visible: !page.signedIn
        anchors.centerIn: parent
        text: qsTr("سجل الدخول لإدارة بياناتك الصحية وملفك الطبي الموحد")
        buttonText: qsTr("تسجيل الدخول الآن")
        buttonIcon: "login"
        buttonWidth: 240
    }

    // Signed in: the patient's identity and the links, built only then (a
    // visitor's tab holds the invitation alone).
    Loader {
        anchors.fill: parent
        active: page.signedIn
        source: "ProfileDetails.qml"
    }

    ConfirmDialog {
        id: signOutDialog
        objectName: "signOutDialog"
        title: qsTr("تسجيل الخروج")
        text: qsTr("هل أنت متأكد من رغبتك في تسجيل الخروج من حسابك؟")
        dismissText: qsTr("إلغاء")
        confirmText: qsTr("تسجيل الخروج")
        dismissName: "signOutCancelButton"
        confirmName: "signOutConfirmButton"
        onConfirmed: signOut.signOut()
    }
}
