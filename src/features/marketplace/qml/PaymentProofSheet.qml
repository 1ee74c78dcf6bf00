import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The sheet in which the patient attaches the transfer receipt of an order
// and sends it for the store cashier's check. Its entries are the order
// page's proof form, so they stay when the sheet closes and opens again,
// and after a refusal (whose words, like what an incomplete proof lacks,
// show inside the sheet). A proof that the server took closes the sheet.
Item {
    id: sheet
    objectName: "paymentProofSheet"
    // The order's page (given by the page when it opens the sheet).
    property OrderDetailScreen screen: null
    readonly property PaymentProofForm form: sheet.screen ? sheet.screen.proof : null

    implicitHeight: column.implicitHeight + sheet.bottomGap
    // Clear of the on-screen keyboard, so that the fields stay visible.
    readonly property var inputMethod: Qt.inputMethod
    readonly property real bottomGap: sheet.inputMethod.keyboardRectangle.height + 20

    readonly property Connections answers: Connections {
        target: sheet.form
        function onSubmitted() {
            App.router.back()
            App.snack(qsTr("تم رفع السند بنجاح وبانتظار تدقيق الكاشير"), Theme.success, 4000)
        }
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
                    text: qsTr("رفع سند السداد والحوالة")
                    color: Theme.darkText
                    font.pixelSize: Theme.fontSubtitleLarge
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                ToolButton {
                    id: closeButton
                    objectName: "closeProofButton"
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
                text: qsTr("الحساب الذي قمت بالتحويل إليه *")
                color: Theme.darkText
                font.pixelSize: Theme.fontSmall
                font.bold: true
                wrapMode: Text.WordWrap
            }
            ComboBox {
                id: accountBox
                objectName: "proofAccountBox"
                Layout.fillWidth: true
                model: sheet.form ? sheet.form.accountChoices : []
                currentIndex: sheet.form ? sheet.form.selectedIndex : -1
                font.pixelSize: Theme.fontSmall
                focusPolicy: Qt.StrongFocus
                Accessible.name: qsTr("الحساب الذي قمت بالتحويل إليه: %1").arg(accountBox.displayText)
                Accessible.onPressAction: accountBox.popup.open()
                onActivated: index => { if (sheet.form) sheet.form.chooseAccount(index) }
                // A plain label: the style's read-only text field would be a
                // nameless text control for screen readers.
                contentItem: Label {
                    readonly property real arrowSpace: accountBox.indicator ? accountBox.indicator.width + 4 : 14
                    leftPadding: accountBox.mirrored ? arrowSpace : 14
                    rightPadding: accountBox.mirrored ? 14 : arrowSpace
                    text: accountBox.displayText
                    color: Theme.darkText
                    font: accountBox.font
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                background: Rectangle {
                    implicitHeight: 50
                    radius: 12
                    color: Theme.surface
                    border.color: accountBox.activeFocus ? Theme.primary : Theme.border
                    border.width: accountBox.activeFocus ? 2 : 1
                }
            }

            AppTextField {
                id: transferField
                objectName: "transferNumberField"
                Layout.fillWidth: true
                label: qsTr("رقم الحوالة أو رقم الإشعار البنكي *")
                iconName: "pin"
                leftToRight: true
                text: sheet.form ? sheet.form.transferNumber : ""
                onTextChanged: if (sheet.form) sheet.form.transferNumber = transferField.text
                onAccepted: nameField.input.forceActiveFocus()
            }
            AppTextField {
                id: nameField
                objectName: "senderNameField"
                Layout.fillWidth: true
                label: qsTr("اسم المودع الكامل كما في السند *")
                iconName: "person"
                text: sheet.form ? sheet.form.senderName : ""
                onTextChanged: if (sheet.form) sheet.form.senderName = nameField.text
                onAccepted: phoneField.input.forceActiveFocus()
            }
            AppTextField {
                id: phoneField
                objectName: "senderPhoneField"
                Layout.fillWidth: true
                label: qsTr("رقم هاتف المودع *")
                iconName: "phone"
                leftToRight: true
                inputMethodHints: Qt.ImhDialableCharactersOnly
                text: sheet.form ? sheet.form.senderPhone : ""
                onTextChanged: if (sheet.form) sheet.form.senderPhone = phoneField.text
            }

            Button {
                id: attachButton
                objectName: "attachReceiptFileButton"
                Layout.fillWidth: true
                implicitHeight: 48
                text: sheet.form ? sheet.form.fileLabel : ""
                focusPolicy: Qt.StrongFocus
                Accessible.name: sheet.form && sheet.form.fileChosen
                                 ? qsTr("السند المرفق: %1، اختيار ملف آخر").arg(sheet.form.fileLabel)
                                 : attachButton.text
                Accessible.onPressAction: attachButton.clicked()
                onClicked: if (sheet.screen) sheet.screen.receiptPicker.open()
                contentItem: RowLayout {
                    spacing: 8
                    Icon {
                        name: "attach_file"
                        size: 22
                        color: Theme.fixedBlue
                    }
                    Label {
                        objectName: "receiptFileLabel"
                        Layout.fillWidth: true
                        text: attachButton.text
                        color: sheet.form && sheet.form.fileChosen ? Theme.darkText : Theme.fixedBlue
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                        // Leading side even for a Latin file name (mirrored in Arabic).
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideMiddle
                    }
                }
                background: Rectangle {
                    radius: 12
                    color: attachButton.down ? Theme.tint(Theme.fixedBlue, 0.08) : Theme.surface
                    border.color: Theme.fixedBlue
                    FocusRing {
                        shown: attachButton.visualFocus
                        cornerRadius: 12
                    }
                }
            }

            ErrorBox {
                objectName: "receiptFileError"
                Layout.fillWidth: true
                text: sheet.form ? sheet.form.fileError : ""
            }
            ErrorBox {
                objectName: "proofProblem"
                Layout.fillWidth: true
                text: sheet.form ? sheet.form.problemText : ""
            }
            ErrorBox {
                objectName: "proofFailure"
                Layout.fillWidth: true
                text: sheet.form ? sheet.form.failureText : ""
            }

            GreenButton {
                objectName: "sendProofButton"
                Layout.fillWidth: true
                text: qsTr("تأكيد وإرسال السند للتدقيق")
                busy: sheet.form !== null && sheet.form.busy
                onClicked: if (sheet.form) sheet.form.submit()
            }
        }
    }
}
