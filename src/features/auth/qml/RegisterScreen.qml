import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// Open a new patient account; a successful registration signs in at once.
ScreenPage {
    id: page
    objectName: "registerScreen"
    readonly property AuthService auth: App.auth
    readonly property AppRouter router: App.router
    property bool passwordsHidden: true

    title: qsTr("فتح ملف مريض جديد")
    barStyle: "plain"
    ground: Theme.surface

    RegistrationForm {
        id: form
        onIncomplete: message => page.snack(message, Theme.alert)
        onRegistered: page.router.go("/home")
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(page.width - 48, 480)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            spacing: 14

            BrandLogo {
                Layout.alignment: Qt.AlignHCenter
                variant: "icon"
                size: 75
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("انضم إلى ") + App.branding.name
                font.pixelSize: Theme.fontHeadline
                font.bold: true
                color: Theme.darkText
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("سجل بياناتك للوصول الفوري لنتائج الفحوصات والوصفات الطبية وحجز العيادات")
                color: Theme.secondaryText
                wrapMode: Text.WordWrap
            }
            ErrorBox {
                objectName: "registerErrorBox"
                Layout.fillWidth: true
                text: page.auth.errorMessage
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                AppTextField {
                    id: firstName
                    objectName: "firstNameField"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    label: qsTr("الاسم الأول *")
                    iconName: "person"
                    text: form.firstName
                    onTextChanged: form.firstName = firstName.text
                    errorText: form.firstNameError
                }
                AppTextField {
                    id: lastName
                    objectName: "lastNameField"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    label: qsTr("اللقب / العائلة *")
                    iconName: "badge"
                    text: form.lastName
                    onTextChanged: form.lastName = lastName.text
                    errorText: form.lastNameError
                }
            }
            AppTextField {
                id: phone
                objectName: "phoneField"
                Layout.fillWidth: true
                label: qsTr("رقم الهاتف (+967...) *")
                hint: qsTr("77xxxxxxx أو\u200E 73xxxxxxx") // the mark keeps the second number in place
                iconName: "phone"
                leftToRight: true
                inputMethodHints: Qt.ImhDialableCharactersOnly
                text: form.phone
                onTextChanged: form.phone = phone.text
                errorText: form.phoneError
            }
            RowLayout {
                spacing: 10
                Label {
                    text: qsTr("الجنس: ")
                    color: Theme.darkText
                    font.bold: true
                }
                GenderChip {
                    objectName: "genderChipM"
                    text: qsTr("ذكر (Male)")
                    selected: form.gender === "M"
                    selectedColor: Theme.primary
                    onClicked: form.gender = "M"
                }
                GenderChip {
                    objectName: "genderChipF"
                    text: qsTr("أنثى (Female)")
                    selected: form.gender === "F"
                    selectedColor: Theme.accent
                    onClicked: form.gender = "F"
                }
            }
            AppTextField {
                id: password
                objectName: "passwordField"
                Layout.fillWidth: true
                label: qsTr("كلمة المرور (6 خانات على الأقل) *")
                iconName: "lock"
                echoMode: page.passwordsHidden ? TextInput.Password : TextInput.Normal
                text: form.password
                onTextChanged: form.password = password.text
                errorText: form.passwordError
                trailingIcon: page.passwordsHidden ? "visibility" : "visibility_off"
                trailingName: page.passwordsHidden ? qsTr("إظهار كلمة المرور") : qsTr("إخفاء كلمة المرور")
                onTrailingClicked: page.passwordsHidden = !page.passwordsHidden
            }
            AppTextField {
                id: confirmation
                objectName: "confirmationField"
                Layout.fillWidth: true
                label: qsTr("تأكيد كلمة المرور *")
                iconName: "lock_outline"
                echoMode: page.passwordsHidden ? TextInput.Password : TextInput.Normal
                text: form.confirmation
                onTextChanged: form.confirmation = confirmation.text
                errorText: form.confirmationError
                onAccepted: form.submit()
            }
            GradientButton {
                objectName: "registerButton"
                Layout.fillWidth: true
                Layout.topMargin: 6
                text: qsTr("تأكيد وتسجيل الحساب")
                busy: page.auth.isLoading || form.action.running
                onClicked: form.submit()
            }
        }
    }
}
