import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// The signed-in patient's account: who is signed in, the links to the family
// file and the emergency card, and the form that changes the name, e-mail,
// city, picture and (in its own section) the password in one request.
Flickable {
    id: details
    objectName: "profileContent"
    contentHeight: column.implicitHeight + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: PageScrollBar {}

    readonly property ProfileForm form: ProfileForm {
        objectName: "profileForm"
        onMismatch: App.snack(qsTr("كلمات المرور الجديدة غير متطابقة"), Theme.alert, 4000)
        onSaved: {
            // The fields follow the emptied passwords even where a typed
            // value has replaced their binding.
            currentField.text = ""
            newField.text = ""
            confirmField.text = ""
            if (details.visible)
                App.snack(qsTr("تم حفظ وتحديث بيانات الملف الشخصي بنجاح"), Theme.success, 4000)
        }
    }
    readonly property FilePicker picker: FilePicker {
        title: qsTr("اختيار الصورة الشخصية")
        filterLabel: details.form.fileFilterLabel
        extensions: details.form.fileExtensions
        onPicked: path => details.form.pickPicture(path)
    }

    readonly property var inputMethod: Qt.inputMethod

    function save() {
        details.inputMethod.hide()
        details.form.save()
    }

    ColumnLayout {
        id: column
        width: Math.min(details.width - 40, 560)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        spacing: 16

        ProfileAvatar {
            objectName: "avatar"
            Layout.alignment: Qt.AlignHCenter
            name: App.auth.user.fullName
            // A picked file shows at once, before the server's picture.
            source: details.form.pickedPicture.length > 0 ? details.form.pickedPictureUrl : App.auth.pictureUrl
            cameraEnabled: !App.auth.isLoading
            onCameraClicked: details.picker.open()
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "fullNameLabel"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: App.auth.user.fullName
                color: Theme.darkText
                font.pixelSize: Theme.fontTitle
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "phoneLabel"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: App.auth.user.phone
                color: Theme.secondaryText
                font.family: "monospace"
                font.pixelSize: Theme.fontSmall
            }
        }
        ErrorBox {
            id: errorBox
            objectName: "profileErrorBox"
            Layout.fillWidth: true
            text: App.auth.errorMessage
            // A refusal arrives after a press of the save button, far below:
            // the form scrolls up to its reason, and again as the layout
            // places and sizes the box.
            function revealIfShown() {
                if (errorBox.text.length > 0)
                    Keyboard.reveal(errorBox)
            }
            onTextChanged: errorBox.revealIfShown()
            onYChanged: errorBox.revealIfShown()
            onHeightChanged: errorBox.revealIfShown()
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
                    onClicked: App.router.push("/family-vault")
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
                    onClicked: App.router.push("/emergency-id")
                }
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: qsTr("البيانات الأساسية")
            color: Theme.darkText
            font.pixelSize: Theme.fontBodyLarge
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        AppTextField {
            id: nameField
            objectName: "fullNameField"
            Layout.fillWidth: true
            label: qsTr("الاسم الكامل *")
            iconName: "person"
            text: details.form.fullName
            onTextChanged: details.form.fullName = nameField.text
            errorText: details.form.nameError
            onAccepted: emailField.input.forceActiveFocus()
        }
        AppTextField {
            id: emailField
            objectName: "emailField"
            Layout.fillWidth: true
            label: qsTr("البريد الإلكتروني (اختياري)")
            iconName: "email"
            leftToRight: true
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            text: details.form.email
            onTextChanged: details.form.email = emailField.text
            onAccepted: cityField.input.forceActiveFocus()
        }
        AppTextField {
            id: cityField
            objectName: "cityField"
            Layout.fillWidth: true
            label: qsTr("المدينة / المحافظة")
            hint: qsTr("مثال: صنعاء، عدن، تعز...")
            iconName: "location_city"
            text: details.form.city
            onTextChanged: details.form.city = cityField.text
            onAccepted: details.save()
        }
        AppCard {
            id: passwordCard
            objectName: "passwordSection"
            Layout.fillWidth: true
            padding: 0
            implicitHeight: passwordColumn.implicitHeight
            clip: true

            ColumnLayout {
                id: passwordColumn
                width: parent.width
                spacing: 0
                ItemDelegate {
                    id: sectionToggle
                    objectName: "passwordSectionToggle"
                    Layout.fillWidth: true
                    padding: 14
                    focusPolicy: Qt.StrongFocus
                    checkable: true
                    checked: details.form.changePassword
                    onToggled: details.form.changePassword = sectionToggle.checked
                    Accessible.role: Accessible.CheckBox
                    Accessible.checkable: true
                    Accessible.checked: sectionToggle.checked
                    Accessible.name: qsTr("تغيير كلمة المرور")
                    Accessible.onPressAction: sectionToggle.toggle()
                    background: Rectangle {
                        color: sectionToggle.down || sectionToggle.visualFocus ? Theme.lightBackground : Theme.none
                        FocusRing {
                            shown: sectionToggle.visualFocus
                            offset: -2
                        }
                    }
                    contentItem: RowLayout {
                        spacing: 12
                        Icon { name: "lock"; color: Theme.primary; size: 22 }
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("تغيير كلمة المرور")
                            color: Theme.darkText
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                            horizontalAlignment: Text.AlignLeft
                        }
                        Icon {
                            name: details.form.changePassword ? "expand_less" : "expand_more"
                            color: Theme.secondaryText
                            size: 22
                        }
                    }
                }
                ColumnLayout {
                    objectName: "passwordFields"
                    visible: details.form.changePassword
                    Layout.fillWidth: true
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    Layout.bottomMargin: 14
                    spacing: 12
                    AppTextField {
                        id: currentField
                        objectName: "currentPasswordField"
                        Layout.fillWidth: true
                        label: qsTr("كلمة المرور الحالية")
                        iconName: "lock_outline"
                        fill: Theme.background
                        echoMode: details.form.currentHidden ? TextInput.Password : TextInput.Normal
                        text: details.form.currentPassword
                        onTextChanged: details.form.currentPassword = currentField.text
                        trailingIcon: details.form.currentHidden ? "visibility" : "visibility_off"
                        trailingName: details.form.currentHidden ? qsTr("إظهار كلمة المرور الحالية")
                                                                 : qsTr("إخفاء كلمة المرور الحالية")
                        onTrailingClicked: details.form.currentHidden = !details.form.currentHidden
                        onAccepted: newField.input.forceActiveFocus()
                    }
                    AppTextField {
                        id: newField
                        objectName: "newPasswordField"
                        Layout.fillWidth: true
                        label: qsTr("كلمة المرور الجديدة (6 خانات على الأقل)")
                        iconName: "lock"
                        fill: Theme.background
                        echoMode: details.form.newHidden ? TextInput.Password : TextInput.Normal
                        text: details.form.newPassword
                        onTextChanged: details.form.newPassword = newField.text
                        trailingIcon: details.form.newHidden ? "visibility" : "visibility_off"
                        trailingName: details.form.newHidden ? qsTr("إظهار كلمة المرور الجديدة")
                                                             : qsTr("إخفاء كلمة المرور الجديدة")
                        onTrailingClicked: details.form.newHidden = !details.form.newHidden
                        onAccepted: confirmField.input.forceActiveFocus()
                    }
                    AppTextField {
                        id: confirmField
                        objectName: "confirmPasswordField"
                        Layout.fillWidth: true
                        label: qsTr("تأكيد كلمة المرور الجديدة")
                        iconName: "lock"
                        fill: Theme.background
                        echoMode: details.form.newHidden ? TextInput.Password : TextInput.Normal
                        text: details.form.confirmPassword
                        onTextChanged: details.form.confirmPassword = confirmField.text
                        onAccepted: details.save()
                    }
                }
            }
        }
        PrimaryButton {
            objectName: "saveProfileButton"
            Layout.fillWidth: true
            Layout.topMargin: 8
            implicitHeight: Theme.scaled(52)
            text: qsTr("حفظ التعديلات والصورة")
            busy: details.form.running
            Material.accent: Theme.onPrimary
            onClicked: details.save()
        }
    }
}
