import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// Sign in with a Yemeni mobile number and a password, or with Google.
ScreenPage {
    id: page
    objectName: "loginScreen"
    readonly property AuthService auth: App.auth
    readonly property AppRouter router: App.router
    property bool passwordHidden: true

    barStyle: "plain"
    ground: Theme.surface

    LoginForm {
        id: form
        onSignedIn: page.router.go("/home")
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(page.width - 48, 440)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            spacing: 14

            BrandLogo {
                Layout.alignment: Qt.AlignHCenter
                variant: "logo"
                size: 140
                heroTag: "flavor_brand_logo"
            }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("تسجيل الدخول")
                font.pixelSize: Theme.fontHeadlineLarge
                font.bold: true
                color: Theme.darkText
                Accessible.role: Accessible.Heading
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("مرحباً بك مجدداً في منظومة ") + App.branding.name
                color: Theme.secondaryText
                wrapMode: Text.WordWrap
            }
            ErrorBox {
                objectName: "loginErrorBox"
                Layout.fillWidth: true
                text: page.auth.errorMessage
            }
            AppTextField {
                id: phoneField
                objectName: "phoneField"
                Layout.fillWidth: true
                label: qsTr("رقم الهاتف (+967)")
                hint: qsTr("77xxxxxxx أو\u200E 73xxxxxxx") // the mark keeps the second number in place
                iconName: "phone"
                leftToRight: true
                fill: Theme.background
                inputMethodHints: Qt.ImhDialableCharactersOnly
                text: form.phone
                onTextChanged: form.phone = phoneField.text
                errorText: form.phoneError
                onAccepted: passwordField.input.forceActiveFocus()
            }
            AppTextField {
                id: passwordField
                objectName: "passwordField"
                Layout.fillWidth: true
                label: qsTr("كلمة المرور")
                iconName: "lock"
                fill: Theme.background
                echoMode: page.passwordHidden ? TextInput.Password : TextInput.Normal
                text: form.password
                onTextChanged: form.password = passwordField.text
                errorText: form.passwordError
                trailingIcon: page.passwordHidden ? "visibility" : "visibility_off"
                trailingName: page.passwordHidden ? qsTr("إظهار كلمة المرور") : qsTr("إخفاء كلمة المرور")
                onTrailingClicked: page.passwordHidden = !page.passwordHidden
                onAccepted: form.submit()
            }
            GradientButton {
                objectName: "loginButton"
                Layout.fillWidth: true
                Layout.topMargin: 6
                text: qsTr("دخول إلى حسابي")
                busy: page.auth.isLoading || form.action.running
                onClicked: form.submit()
            }
            GoogleSignInButton {
                objectName: "googleButton"
                Layout.fillWidth: true
                enabled: form.canSubmit
                onClicked: form.signInWithGoogle()
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 4
                Label {
                    text: qsTr("ليس لديك حساب بعد؟")
                    color: Theme.secondaryText
                }
                Button {
                    id: registerLink
                    objectName: "registerLink"
                    flat: true
                    text: qsTr("إنشاء حساب مريض جديد")
                    font.bold: true
                    Material.foreground: Theme.primary
                    Accessible.name: registerLink.text
                    Accessible.onPressAction: registerLink.clicked()
                    onClicked: page.router.push("/register")
                    FocusRing {
                        shown: registerLink.visualFocus
                        cornerRadius: 8
                        offset: -4
                    }
                }
            }
        }
    }
}
