import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The sheet that records a reading of one kind: its value fields (two side
// by side for blood pressure and for weight with height), the glucose
// timing, a note, and the save button, always enabled: the server judges
// the values. A refused save keeps every field as typed and says why inside
// the sheet.
Item {
    id: sheet
    objectName: "addReadingSheet"
    // The kind of reading, as chosen on the screen when the sheet opened.
    property string vitalType: "blood_pressure"
    readonly property VitalReadingForm form: VitalReadingForm {
        vitalType: sheet.vitalType
        onSaved: App.router.back()
    }

    implicitHeight: column.implicitHeight + sheet.bottomGap
    // Clear of the on-screen keyboard, so that the fields stay visible.
    readonly property var inputMethod: Qt.inputMethod
    readonly property real bottomGap: sheet.inputMethod.keyboardRectangle.height + 24

    // A numeric field of the sheet.
    component NumberField: AppTextField {
        Layout.fillWidth: true
        leftToRight: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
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
                    objectName: "addReadingTitle"
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    text: qsTr("تسجيل قراءة: %1").arg(VitalRules.sheetLabel(sheet.vitalType))
                    color: Theme.darkText
                    font.pixelSize: Theme.fontSubtitleLarge
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                ToolButton {
                    id: closeButton
                    objectName: "closeAddReadingButton"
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

            RowLayout {
                visible: sheet.vitalType === "blood_pressure"
                Layout.fillWidth: true
                spacing: 10
                NumberField {
                    id: systolicField
                    objectName: "systolicField"
                    label: qsTr("الضغط الانقباضي (SYS)")
                    text: sheet.form.systolic
                    onTextChanged: sheet.form.systolic = systolicField.text
                    onAccepted: diastolicField.input.forceActiveFocus()
                }
                NumberField {
                    id: diastolicField
                    objectName: "diastolicField"
                    label: qsTr("الضغط الانبساطي (DIA)")
                    text: sheet.form.diastolic
                    onTextChanged: sheet.form.diastolic = diastolicField.text
                    onAccepted: notesField.input.forceActiveFocus()
                }
            }

            NumberField {
                id: glucoseField
                objectName: "glucoseField"
                visible: sheet.vitalType === "glucose"
                label: qsTr("نسبة السكر (mg/dL)")
                text: sheet.form.glucose
                onTextChanged: sheet.form.glucose = glucoseField.text
            }
            Label {
                visible: sheet.vitalType === "glucose"
                Layout.fillWidth: true
                text: qsTr("توقيت الفحص")
                color: Theme.darkText
                font.pixelSize: Theme.fontSmall
                font.bold: true
                Accessible.ignored: true
            }
            ComboBox {
                id: timingBox
                objectName: "glucoseTimingBox"
                visible: sheet.vitalType === "glucose"
                Layout.fillWidth: true
                model: VitalRules.glucoseTimings
                textRole: "label"
                font.pixelSize: Theme.fontSmall
                focusPolicy: Qt.StrongFocus
                currentIndex: sheet.form.glucoseContextIndex
                Accessible.name: qsTr("توقيت الفحص: %1").arg(timingBox.displayText)
                Accessible.onPressAction: timingBox.popup.open()
                onActivated: index => sheet.form.setGlucoseContextIndex(index)
                delegate: ItemDelegate {
                    id: option
                    required property var modelData
                    required property int index
                    width: option.ListView.view.width
                    text: option.modelData.label
                    font.pixelSize: Theme.fontSmall
                    highlighted: option.ListView.isCurrentItem
                    Accessible.name: option.text
                }
                // A plain label: the style's read-only text field would be a
                // nameless text control for screen readers.
                contentItem: Label {
                    readonly property real arrowSpace: timingBox.indicator ? timingBox.indicator.width + 4 : 14
                    leftPadding: timingBox.mirrored ? arrowSpace : 14
                    rightPadding: timingBox.mirrored ? 14 : arrowSpace
                    text: timingBox.displayText
                    color: Theme.darkText
                    font: timingBox.font
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    implicitHeight: 50
                    radius: 12
                    color: Theme.surface
                    border.color: timingBox.activeFocus ? Theme.primary : Theme.border
                    border.width: timingBox.activeFocus ? 2 : 1
                }
            }

            RowLayout {
                visible: sheet.vitalType === "weight_bmi"
                Layout.fillWidth: true
                spacing: 10
                NumberField {
                    id: weightField
                    objectName: "weightField"
                    label: qsTr("الوزن (kg)")
                    text: sheet.form.weight
                    onTextChanged: sheet.form.weight = weightField.text
                    onAccepted: heightField.input.forceActiveFocus()
                }
                NumberField {
                    id: heightField
                    objectName: "heightField"
                    label: qsTr("الطول (cm)")
                    text: sheet.form.height
                    onTextChanged: sheet.form.height = heightField.text
                    onAccepted: notesField.input.forceActiveFocus()
                }
            }

            NumberField {
                id: spo2Field
                objectName: "spo2Field"
                visible: sheet.vitalType === "spo2"
                label: qsTr("نسبة الأكسجين (%)")
                text: sheet.form.spo2
                onTextChanged: sheet.form.spo2 = spo2Field.text
                onAccepted: notesField.input.forceActiveFocus()
            }
            NumberField {
                id: temperatureField
                objectName: "temperatureField"
                visible: sheet.vitalType === "temperature"
                label: qsTr("درجة الحرارة (°C)")
                text: sheet.form.temperature
                onTextChanged: sheet.form.temperature = temperatureField.text
                onAccepted: notesField.input.forceActiveFocus()
            }

            AppTextField {
                id: notesField
                objectName: "readingNotesField"
                Layout.fillWidth: true
                label: qsTr("ملاحظات إضافية")
                iconName: "edit_note"
                text: sheet.form.notes
                onTextChanged: sheet.form.notes = notesField.text
            }

            ErrorBox {
                objectName: "readingSaveError"
                Layout.fillWidth: true
                text: sheet.form.failure
            }

            PrimaryButton {
                id: saveButton
                objectName: "saveReadingButton"
                Layout.fillWidth: true
                text: qsTr("حفظ القراءة")
                busy: sheet.form.running
                onClicked: sheet.form.submit()
            }
        }
    }
}
