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

    barActions: ToolButton {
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

    // Signed in: the patient's identity and the links.
    Flickable {
        objectName: "profileContent"
        anchors.fill: parent
        visible: page.signedIn
        contentHeight: column.implicitHeight + 48
        clip: true
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(page.width - 40, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            spacing: 16

            ProfileAvatar {
                objectName: "avatar"
                Layout.alignment: Qt.AlignHCenter
                name: page.auth.user.fullName
                source: page.auth.pictureUrl
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "fullNameLabel"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: page.auth.user.fullName
                    color: Theme.darkText
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                Label {
                    objectName: "phoneLabel"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: page.auth.user.phone
                    color: Theme.secondaryText
                    font.family: "monospace"
                    font.pixelSize: Theme.fontSmall
                }
            }
            ErrorBox {
                objectName: "profileErrorBox"
                Layout.fillWidth: true
                text: page.auth.errorMessage
            }
            AppCard {
                Layout.fillWidth: true
                padding: 0
                implicitHeight: links.implicitHeight
                clip: true

                ColumnLayout {
                    id: links
                    width: parent.width
                    spacing: 0
                    ProfileLinkEntry {
                        objectName: "familyVaultEntry"
                        Layout.fillWidth: true
                        iconName: "family_restroom"
                        tint: Theme.purple
                        title: qsTr("الملف الصحي العائلي")
                        subtitle: qsTr("إدارة ومتابعة سجلات الأطفال وأفراد الأسرة")
                        onClicked: page.router.push("/family-vault")
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.leftMargin: 14
                        Layout.rightMargin: 14
                        implicitHeight: 1
                        color: Theme.border
                    }
                    ProfileLinkEntry {
                        objectName: "emergencyIdEntry"
                        Layout.fillWidth: true
                        iconName: "medical_services"
                        tint: Theme.alert
                        title: qsTr("بطاقة الطوارئ الطبية (ICE)")
                        subtitle: qsTr("فصيلة الدم وجهات اتصال الطوارئ والحساسية الحرجة")
                        onClicked: page.router.push("/emergency-id")
                    }
                }
            }
        }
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
