import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Qelora

// Sign in with a Yemeni mobile number and a password, or with Google.
Page {
    id: page
    property var route
    property var payload
    readonly property var auth: appState.auth
    readonly property var router: appState.router
    property bool passwordHidden: true
    property bool validated: false
    readonly property string phoneError: validated ? AuthForms.loginPhoneError(phoneField.text) : ""
    readonly property string passwordError: validated ? AuthForms.loginPasswordError(passwordField.text) : ""

    background: Rectangle { color: "white" }
    header: ToolBar {
        height: 56
        background: null
        ToolButton {
            visible: page.StackView.index > 0
            anchors.left: parent.left // the leading edge: mirrored to the right
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            contentItem: Icon { name: "arrow_forward"; color: Theme.darkText }
            onClicked: page.router.back()
        }
    }

    function signIn() {
        Qt.inputMethod.hide()
        validated = true
        if (phoneError.length > 0 || passwordError.length > 0)
            return
        auth.submitLogin(phoneField.text.trim(), passwordField.text)
    }

    Connections {
        target: page.auth
        function onLoginFinished(ok) { if (ok && page.visible) page.router.go("/home") }
        function onGoogleSignInFinished(ok) { if (ok && page.visible) page.router.go("/home") }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 48, 440)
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
                font.pixelSize: 24
                font.bold: true
                color: Theme.darkText
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("مرحباً بك مجدداً في منظومة ") + appState.branding.name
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
                errorText: page.phoneError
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
                trailingIcon: page.passwordHidden ? "visibility" : "visibility_off"
                onTrailingClicked: page.passwordHidden = !page.passwordHidden
                errorText: page.passwordError
                onAccepted: page.signIn()
            }
            GradientButton {
                objectName: "loginButton"
                Layout.fillWidth: true
                Layout.topMargin: 6
                text: qsTr("دخول إلى حسابي")
                busy: page.auth.isLoading
                onClicked: page.signIn()
            }
            Button {
                id: googleButton
                objectName: "googleButton"
                Layout.fillWidth: true
                implicitHeight: 50
                flat: true
                enabled: !page.auth.isLoading
                onClicked: {
                    Qt.inputMethod.hide()
                    page.auth.submitGoogleSignIn()
                }
                background: Rectangle {
                    radius: 14
                    color: googleButton.down ? Theme.lightBackground : "white"
                    border.color: Theme.border
                    border.width: 1.5
                }
                contentItem: RowLayout {
                    spacing: 10
                    opacity: googleButton.enabled ? 1 : 0.5
                    Item { Layout.fillWidth: true }
                    Item {
                        implicitWidth: 20
                        implicitHeight: 20
                        Image {
                            id: googleLogo
                            anchors.fill: parent
                            source: appState.googleLogoUrl
                            sourceSize: Qt.size(40, 40)
                            asynchronous: true
                            visible: status === Image.Ready
                        }
                        Label {
                            anchors.centerIn: parent
                            visible: googleLogo.status !== Image.Ready
                            text: "G"
                            color: "#DB4437"
                            font.pixelSize: 18
                            font.weight: Font.Black
                        }
                    }
                    Label {
                        text: qsTr("الدخول السريع بواسطة Google")
                        color: Theme.darkText
                        font.pixelSize: 14
                        font.bold: true
                    }
                    Item { Layout.fillWidth: true }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 4
                Label {
                    text: qsTr("ليس لديك حساب بعد؟")
                    color: Theme.secondaryText
                }
                Button {
                    flat: true
                    text: qsTr("إنشاء حساب مريض جديد")
                    font.bold: true
                    Material.foreground: Theme.primary
                    onClicked: page.router.push("/register")
                }
            }
        }
    }
}
