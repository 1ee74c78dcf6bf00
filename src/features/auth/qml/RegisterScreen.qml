import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// Open a new patient account; a successful registration signs in at once.
Page {
    id: page
    property var route
    property var payload
    readonly property var auth: appState.auth
    readonly property var router: appState.router
    property bool passwordsHidden: true
    property bool validated: false
    property string gender: "M"

    readonly property string firstNameError: validated ? AuthForms.requiredError(firstName.text) : ""
    readonly property string lastNameError: validated ? AuthForms.requiredError(lastName.text) : ""
    readonly property string phoneError: validated ? AuthForms.registrationPhoneError(phone.text) : ""
    readonly property string passwordError: validated ? AuthForms.registrationPasswordError(password.text) : ""
    readonly property string confirmationError: validated ? AuthForms.confirmationError(confirmation.text) : ""

    background: Rectangle { color: "white" }
    header: ToolBar {
        height: 56
        background: null
        RowLayout {
            anchors.fill: parent
            ToolButton {
                visible: page.StackView.index > 0
                contentItem: Icon { name: "arrow_forward"; color: Theme.darkText }
                onClicked: page.router.back()
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                text: qsTr("فتح ملف مريض جديد")
                color: Theme.darkText
                font.pixelSize: 18
                font.bold: true
            }
        }
    }

    function submit() {
        Qt.inputMethod.hide()
        validated = true
        if (firstNameError || lastNameError || phoneError || passwordError || confirmationError)
            return
        if (AuthForms.passwordsDiffer(password.text, confirmation.text)) {
            ApplicationWindow.window.showSnack(qsTr("كلمات المرور غير متطابقة"), Theme.alert, 4000)
            return
        }
        auth.submitRegistration(firstName.text.trim(), gender, lastName.text.trim(), password.text, phone.text.trim())
    }

    Connections {
        target: page.auth
        function onRegistrationFinished(ok) { if (ok && page.visible) page.router.go("/home") }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 48, 480)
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
                text: qsTr("انضم إلى ") + appState.branding.name
                font.pixelSize: 22
                font.bold: true
                color: Theme.darkText
                wrapMode: Text.WordWrap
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
                    errorText: page.firstNameError
                }
                AppTextField {
                    id: lastName
                    objectName: "lastNameField"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    label: qsTr("اللقب / العائلة *")
                    iconName: "badge"
                    errorText: page.lastNameError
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
                errorText: page.phoneError
            }
            RowLayout {
                spacing: 10
                Label {
                    text: qsTr("الجنس: ")
                    color: Theme.darkText
                    font.bold: true
                }
                Repeater {
                    model: [{ value: "M", label: qsTr("ذكر (Male)") }, { value: "F", label: qsTr("أنثى (Female)") }]
                    delegate: AbstractButton {
                        id: chip
                        required property var modelData
                        readonly property bool selected: page.gender === modelData.value
                        readonly property color selectedColor: modelData.value === "M" ? Theme.primary : Theme.accent
                        objectName: "genderChip" + modelData.value
                        implicitHeight: 36
                        implicitWidth: chipLabel.implicitWidth + 32
                        onClicked: page.gender = modelData.value
                        background: Rectangle {
                            radius: 18
                            color: chip.selected ? chip.selectedColor : "white"
                            border.color: chip.selected ? chip.selectedColor : Theme.border
                        }
                        contentItem: Label {
                            id: chipLabel
                            text: chip.modelData.label
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: chip.selected ? "white" : Theme.darkText
                            font.bold: chip.selected
                        }
                    }
                }
            }
            AppTextField {
                id: password
                objectName: "passwordField"
                Layout.fillWidth: true
                label: qsTr("كلمة المرور (6 خانات على الأقل) *")
                iconName: "lock"
                echoMode: page.passwordsHidden ? TextInput.Password : TextInput.Normal
                trailingIcon: page.passwordsHidden ? "visibility" : "visibility_off"
                onTrailingClicked: page.passwordsHidden = !page.passwordsHidden
                errorText: page.passwordError
            }
            AppTextField {
                id: confirmation
                objectName: "confirmationField"
                Layout.fillWidth: true
                label: qsTr("تأكيد كلمة المرور *")
                iconName: "lock_outline"
                echoMode: page.passwordsHidden ? TextInput.Password : TextInput.Normal
                errorText: page.confirmationError
                onAccepted: page.submit()
            }
            GradientButton {
                objectName: "registerButton"
                Layout.fillWidth: true
                Layout.topMargin: 6
                text: qsTr("تأكيد وتسجيل الحساب")
                busy: page.auth.isLoading
                onClicked: page.submit()
            }
        }
    }
}
