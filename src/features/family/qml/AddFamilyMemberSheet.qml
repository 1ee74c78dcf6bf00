import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The sheet that adds a family member. Nothing is sent while the name is
// blank (the field says it is required); a refused add keeps every entry
// and says why inside the sheet.
Item {
    id: sheet
    objectName: "addFamilyMemberSheet"
    // Why the last add failed ("" before a failure).
    property string failure
    readonly property FamilyMemberAdder form: FamilyMemberAdder {
        onAdded: {
            App.router.back()
            App.snack(qsTr("تمت إضافة فرد العائلة بنجاح"), Theme.success, 4000)
        }
        onFailed: text => sheet.failure = text
    }

    implicitHeight: column.implicitHeight + sheet.bottomGap
    // Clear of the on-screen keyboard, so that the fields stay visible.
    readonly property var inputMethod: Qt.inputMethod
    readonly property real bottomGap: sheet.inputMethod.keyboardRectangle.height + 24

    // A drop-down of the sheet over a list of labels.
    component Choice: ComboBox {
        id: box
        property string label
        Layout.fillWidth: true
        // The field's own height, without the style's space above and below.
        topInset: 0
        bottomInset: 0
        font.pixelSize: Theme.fontSmall
        focusPolicy: Qt.StrongFocus
        Accessible.name: qsTr("%1: %2").arg(box.label).arg(box.displayText)
        Accessible.onPressAction: box.popup.open()
        // Spelled out: inside an inline component the delegate is not made
        // a Component by itself.
        delegate: Component {
            ItemDelegate {
                id: option
                required property string modelData
                required property int index
                width: option.ListView.view.width
                text: option.modelData
                font.pixelSize: Theme.fontSmall
                highlighted: option.ListView.isCurrentItem
                Accessible.name: option.text
            }
        }
        // A plain label: the style's read-only text field would be a
        // nameless text control for screen readers.
        contentItem: Label {
            readonly property real arrowSpace: box.indicator ? box.indicator.width + 4 : 14
            leftPadding: box.mirrored ? arrowSpace : 14
            rightPadding: box.mirrored ? 14 : arrowSpace
            text: box.displayText
            color: Theme.darkText
            font: box.font
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            implicitHeight: Theme.scaled(52)
            radius: 12
            color: Theme.surface
            border.color: box.activeFocus ? Theme.primary : Theme.border
            border.width: box.activeFocus ? 2 : 1
        }
    }

    component ChoiceLabel: Label {
        Layout.fillWidth: true
        color: Theme.darkText
        font.pixelSize: Theme.fontSmall
        font.bold: true
        Accessible.ignored: true
    }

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
                    text: qsTr("إضافة فرد جديد للملف العائلي")
                    color: Theme.darkText
                    font.pixelSize: Theme.fontSubtitleLarge
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                ToolButton {
                    id: closeButton
                    objectName: "closeAddFamilyMemberButton"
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

            AppTextField {
                id: nameField
                objectName: "memberNameField"
                Layout.fillWidth: true
                label: qsTr("الاسم الرباعي الكامل *")
                iconName: "person"
                errorText: sheet.form.nameMissing ? qsTr("يرجى إدخال اسم فرد العائلة") : ""
                text: sheet.form.fullName
                onTextChanged: sheet.form.fullName = nameField.text
                onAccepted: relationBox.forceActiveFocus()
            }

            ChoiceLabel { text: qsTr("صلة القرابة *") }
            Choice {
                id: relationBox
                objectName: "relationBox"
                label: qsTr("صلة القرابة")
                model: sheet.form.relationLabels
                currentIndex: sheet.form.relationIndex
                onActivated: index => sheet.form.relationIndex = index
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                AppTextField {
                    id: ageField
                    objectName: "memberAgeField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    label: qsTr("العمر (بالسنوات)")
                    iconName: "cake"
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: sheet.form.age
                    onTextChanged: sheet.form.age = ageField.text
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 4
                    ChoiceLabel { text: qsTr("الجنس") }
                    Choice {
                        id: genderBox
                        objectName: "genderBox"
                        label: qsTr("الجنس")
                        model: sheet.form.genderLabels
                        currentIndex: sheet.form.genderIndex
                        onActivated: index => sheet.form.genderIndex = index
                    }
                }
            }

            ErrorBox {
                objectName: "addFamilyMemberError"
                Layout.fillWidth: true
                text: sheet.failure
            }

            PrimaryButton {
                id: saveButton
                objectName: "saveFamilyMemberButton"
                Layout.fillWidth: true
                text: qsTr("حفظ وربط بالملف العائلي")
                busy: sheet.form.adding.running
                onClicked: {
                    sheet.failure = ""
                    sheet.form.submit()
                }
            }
        }
    }
}
