import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The sheet that adds an outside report to the file: its type, the test's
// name, notes, the file (from the system's picker) and the button that
// sends it. Its entries live while it is open; a refusal keeps them and
// says why inside the sheet. The upload's running state is the run's, so a
// sheet opened again during an upload shows its spinner.
Item {
    id: sheet
    objectName: "reportUploadSheet"
    // Why the last try failed, in the server's words ("" before a failure).
    property string failure
    readonly property ReportUploadForm form: ReportUploadForm {
        onUploaded: {
            App.router.back()
            App.snack(qsTr("تم رفع التقرير بنجاح"), Theme.success, 4000)
        }
        onRefused: text => sheet.failure = text
    }

    implicitHeight: column.implicitHeight + sheet.bottomGap
    // Clear of the on-screen keyboard, so that the fields stay visible.
    readonly property var inputMethod: Qt.inputMethod
    readonly property real bottomGap: sheet.inputMethod.keyboardRectangle.height + 24

    readonly property FilePicker picker: FilePicker {
        title: qsTr("اختيار ملف التقرير")
        filterLabel: ReportUploader.fileFilterLabel
        extensions: ReportUploader.fileExtensions
        onPicked: path => sheet.form.choosePath(path)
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
                    text: qsTr("إضافة تقرير طبي خارجي")
                    color: Theme.darkText
                    font.pixelSize: Theme.fontSubtitleLarge
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                ToolButton {
                    id: closeButton
                    objectName: "closeUploadButton"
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
                text: qsTr("نوع التقرير الطبي *")
                color: Theme.darkText
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
            ComboBox {
                id: typeBox
                objectName: "reportTypeBox"
                Layout.fillWidth: true
                model: ReportUploader.reportTypes
                textRole: "label"
                valueRole: "code"
                font.pixelSize: Theme.fontSmall
                focusPolicy: Qt.StrongFocus
                Accessible.name: qsTr("نوع التقرير الطبي: %1").arg(typeBox.displayText)
                Accessible.onPressAction: typeBox.popup.open()
                Component.onCompleted: typeBox.currentIndex = Math.max(0, typeBox.indexOfValue(sheet.form.reportType))
                onActivated: sheet.form.reportType = typeBox.currentValue
                // A plain label: the style's read-only text field would be a
                // nameless text control for screen readers.
                contentItem: Label {
                    readonly property real arrowSpace: typeBox.indicator ? typeBox.indicator.width + 4 : 14
                    leftPadding: typeBox.mirrored ? arrowSpace : 14
                    rightPadding: typeBox.mirrored ? 14 : arrowSpace
                    text: typeBox.displayText
                    color: Theme.darkText
                    font: typeBox.font
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    implicitHeight: 50
                    radius: 12
                    color: Theme.surface
                    border.color: typeBox.activeFocus ? Theme.primary : Theme.border
                    border.width: typeBox.activeFocus ? 2 : 1
                }
            }

            AppTextField {
                id: nameField
                objectName: "testNameField"
                Layout.fillWidth: true
                label: qsTr("اسم الفحص *")
                iconName: "science"
                text: sheet.form.testName
                onTextChanged: sheet.form.testName = nameField.text
                onAccepted: notesField.input.forceActiveFocus()
            }
            AppTextField {
                id: notesField
                objectName: "clinicalNotesField"
                Layout.fillWidth: true
                label: qsTr("ملاحظات سريرية (اختياري)")
                iconName: "edit_note"
                text: sheet.form.notes
                onTextChanged: sheet.form.notes = notesField.text
            }

            Button {
                id: attachButton
                objectName: "attachReportButton"
                Layout.fillWidth: true
                text: sheet.form.fileLabel
                focusPolicy: Qt.StrongFocus
                Accessible.name: sheet.form.fileChosen ? qsTr("الملف المرفق: %1، اختيار ملف آخر").arg(sheet.form.fileLabel)
                                                       : attachButton.text
                Accessible.onPressAction: attachButton.clicked()
                onClicked: sheet.picker.open()
                contentItem: RowLayout {
                    spacing: 8
                    Icon {
                        name: "attach_file"
                        size: 22
                        color: Theme.fixedBlue
                    }
                    Label {
                        objectName: "attachedFileLabel"
                        Layout.fillWidth: true
                        text: attachButton.text
                        color: sheet.form.fileChosen ? Theme.darkText : Theme.primary
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                        // Leading side even for a Latin file name (mirrored in Arabic).
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideMiddle
                    }
                }
                background: Rectangle {
                    radius: 12
                    color: Theme.tint(Theme.primary, attachButton.down ? 0.12 : 0.05)
                    border.color: Theme.tint(Theme.primary, 0.4)
                    FocusRing {
                        shown: attachButton.visualFocus
                        cornerRadius: 12
                    }
                }
            }

            ErrorBox {
                objectName: "reportFileError"
                Layout.fillWidth: true
                text: sheet.form.fileError
            }
            ErrorBox {
                objectName: "uploadError"
                Layout.fillWidth: true
                text: sheet.failure
            }

            PrimaryButton {
                id: saveButton
                objectName: "saveReportButton"
                Layout.fillWidth: true
                text: qsTr("حفظ وإدراج بالملف")
                busy: ReportUploader.isUploading
                enabled: sheet.form.canSubmit
                onClicked: {
                    sheet.failure = ""
                    sheet.form.submit()
                }
            }
        }
    }
}
