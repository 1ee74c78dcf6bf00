import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// The sheet that edits the emergency card, started from the card shown. No
// entry is required; a refused save keeps every entry and says why inside
// the sheet.
Item {
    id: sheet
    objectName: "emergencyEditSheet"
    // Why the last save failed ("" before a failure).
    property string failure
    readonly property EmergencyRecordForm form: EmergencyRecordForm {
        onSaved: {
            App.router.back()
            App.snack(qsTr("تم حفظ بطاقة الطوارئ بنجاح"), Theme.success, 4000)
        }
        onRefused: text => sheet.failure = text
    }
    Component.onCompleted: sheet.form.startFrom(EmergencyRecordSource.record)

    implicitHeight: column.implicitHeight + sheet.bottomGap
    // Clear of the on-screen keyboard, so that the fields stay visible.
    readonly property var inputMethod: Qt.inputMethod
    readonly property real bottomGap: sheet.inputMethod.keyboardRectangle.height + 24

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.bottomMargin: sheet.bottomGap
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 40, 640)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    text: qsTr("تعديل بطاقة الطوارئ (ICE)")
                    color: Theme.darkText
                    font.pixelSize: Theme.fontSubtitleLarge
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                ToolButton {
                    id: closeButton
                    objectName: "closeEmergencyEditButton"
                    implicitWidth: 40
                    implicitHeight: 40
                    contentItem: Icon { name: "close"; size: 22; color: Theme.secondaryText }
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: qsTr("إغلاق")
                    Accessible.onPressAction: closeButton.clicked()
                    onClicked: App.router.back()
                    FocusRing {
                        shown: closeButton.visualFocus
                        cornerRadius: width / 2
                        offset: -2
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.border
            }

            Label {
                Layout.fillWidth: true
                text: qsTr("فصيلة الدم")
                color: Theme.darkText
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
            ComboBox {
                id: bloodBox
                objectName: "bloodGroupBox"
                Layout.fillWidth: true
                model: EmergencyRules.bloodGroupCodes
                displayText: EmergencyRules.bloodGroupLabel(bloodBox.currentText)
                font.pixelSize: Theme.fontSmall
                focusPolicy: Qt.StrongFocus
                currentIndex: sheet.form.bloodGroupIndex
                Accessible.name: qsTr("فصيلة الدم: %1").arg(bloodBox.displayText)
                Accessible.onPressAction: bloodBox.popup.open()
                onActivated: index => sheet.form.bloodGroup = EmergencyRules.bloodGroupCodes[index]
                delegate: ItemDelegate {
                    id: option
                    required property string modelData
                    required property int index
                    width: option.ListView.view.width
                    text: EmergencyRules.bloodGroupLabel(option.modelData)
                    font.pixelSize: Theme.fontSmall
                    // The popup's list follows the highlighted entry.
                    highlighted: option.ListView.isCurrentItem
                    Accessible.name: option.text
                }
                // A plain label: the style's read-only text field would be a
                // nameless text control for screen readers.
                contentItem: Label {
                    readonly property real arrowSpace: bloodBox.indicator ? bloodBox.indicator.width + 4 : 14
                    leftPadding: bloodBox.mirrored ? arrowSpace : 14
                    rightPadding: bloodBox.mirrored ? 14 : arrowSpace
                    text: bloodBox.displayText
                    color: Theme.darkText
                    font: bloodBox.font
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    implicitHeight: 50
                    radius: 12
                    color: Theme.surface
                    border.color: bloodBox.activeFocus ? Theme.primary : Theme.border
                    border.width: bloodBox.activeFocus ? 2 : 1
                }
            }

            AppTextField {
                id: allergiesField
                objectName: "allergiesField"
                Layout.fillWidth: true
                label: qsTr("الحساسية الشديدة (أدوية/أطعمة)")
                iconName: "warning"
                text: sheet.form.severeAllergies
                onTextChanged: sheet.form.severeAllergies = allergiesField.text
                onAccepted: chronicField.input.forceActiveFocus()
            }
            AppTextField {
                id: chronicField
                objectName: "chronicField"
                Layout.fillWidth: true
                label: qsTr("الأمراض المزمنة")
                iconName: "healing"
                text: sheet.form.chronicConditions
                onTextChanged: sheet.form.chronicConditions = chronicField.text
                onAccepted: medsField.input.forceActiveFocus()
            }
            AppTextField {
                id: medsField
                objectName: "lifeSupportField"
                Layout.fillWidth: true
                label: qsTr("أدوية يومية حرجة (إنسولين، مميعات)")
                iconName: "medication"
                text: sheet.form.lifeSupportMeds
                onTextChanged: sheet.form.lifeSupportMeds = medsField.text
                onAccepted: contactNameField.input.forceActiveFocus()
            }
            AppTextField {
                id: contactNameField
                objectName: "contactNameField"
                Layout.fillWidth: true
                label: qsTr("اسم جهة اتصال الطوارئ")
                iconName: "person"
                text: sheet.form.contactName
                onTextChanged: sheet.form.contactName = contactNameField.text
                onAccepted: contactPhoneField.input.forceActiveFocus()
            }
            AppTextField {
                id: contactPhoneField
                objectName: "contactPhoneField"
                Layout.fillWidth: true
                label: qsTr("هاتف اتصال الطوارئ")
                iconName: "call"
                leftToRight: true
                inputMethodHints: Qt.ImhDialableCharactersOnly
                text: sheet.form.contactPhone
                onTextChanged: sheet.form.contactPhone = contactPhoneField.text
                onAccepted: relationField.input.forceActiveFocus()
            }
            AppTextField {
                id: relationField
                objectName: "contactRelationField"
                Layout.fillWidth: true
                label: qsTr("صلة القرابة (أب، أم، زوج، أخ)")
                iconName: "group"
                text: sheet.form.contactRelation
                onTextChanged: sheet.form.contactRelation = relationField.text
                onAccepted: notesField.input.forceActiveFocus()
            }
            AppTextField {
                id: notesField
                objectName: "criticalNotesField"
                Layout.fillWidth: true
                label: qsTr("إرشادات للمسعفين / أطباء الطوارئ")
                iconName: "medical_information"
                text: sheet.form.criticalNotes
                onTextChanged: sheet.form.criticalNotes = notesField.text
            }

            Switch {
                id: donorSwitch
                objectName: "organDonorSwitch"
                Layout.fillWidth: true
                text: qsTr("متبرع بالأعضاء (Organ Donor)")
                checked: sheet.form.isOrganDonor
                onToggled: sheet.form.isOrganDonor = donorSwitch.checked
                font.pixelSize: Theme.fontSmall
                font.bold: true
                Material.accent: Theme.success
                focusPolicy: Qt.StrongFocus
                Accessible.name: donorSwitch.text
                Accessible.onToggleAction: donorSwitch.toggle()
                Accessible.onPressAction: donorSwitch.toggle()
                FocusRing {
                    shown: donorSwitch.visualFocus
                    cornerRadius: 8
                }
            }

            ErrorBox {
                objectName: "emergencySaveError"
                Layout.fillWidth: true
                text: sheet.failure
            }

            PrimaryButton {
                id: saveButton
                objectName: "saveEmergencyCardButton"
                Layout.fillWidth: true
                text: qsTr("حفظ التحديثات")
                busy: EmergencyRecordSource.saving.running
                onClicked: {
                    sheet.failure = ""
                    sheet.form.submit()
                }
            }
        }
    }
}
