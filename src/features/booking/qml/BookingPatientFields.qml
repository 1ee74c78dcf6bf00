import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The patient of a booking: the note on the account the phone opens, the
// name, the mobile number and the complaint, each bound to the form.
ColumnLayout {
    id: patient
    required property BookingForm form
    // The item after the complaint in the tab order.
    property Item nextItem: null
    spacing: 12

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: noteRow.implicitHeight + 24
        radius: 12
        color: Theme.noteBackground
        border.color: Theme.noteBorder
        RowLayout {
            id: noteRow
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10
            Icon { Layout.alignment: Qt.AlignTop; name: "vpn_key"; size: 20; color: Theme.noteIcon }
            Label {
                Layout.fillWidth: true
                text: qsTr("سيتم استخدام رقم الهاتف كاسم مستخدم وكلمة مرور للدخول لحسابك الطبي ومتابعة الوصفات والنتائج.")
                color: Theme.noteText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
            }
        }
    }
    AppTextField {
        id: nameField
        objectName: "nameField"
        Layout.fillWidth: true
        label: qsTr("اسم المريض بالكامل *")
        iconName: "person"
        text: patient.form.name
        onTextChanged: patient.form.name = nameField.text
        errorText: patient.form.nameError
        onAccepted: phoneField.input.forceActiveFocus()
    }
    AppTextField {
        id: phoneField
        objectName: "phoneField"
        Layout.fillWidth: true
        label: qsTr("رقم الهاتف (7xxxxxxxx) *")
        hint: qsTr("مثال: 774234456")
        iconName: "phone_iphone"
        leftToRight: true
        inputMethodHints: Qt.ImhDialableCharactersOnly
        text: patient.form.phone
        onTextChanged: patient.form.phone = phoneField.text
        errorText: patient.form.phoneError
        onAccepted: complaintArea.forceActiveFocus()
    }
    Label {
        Layout.fillWidth: true
        Layout.topMargin: -6
        text: qsTr("💡 اسم المستخدِم وكلمة المرور للدخول للحساب هما رقم هاتفك (مثال: 774234456).")
        color: Theme.secondaryText
        font.pixelSize: Theme.fontCaption
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    ColumnLayout {
        id: complaintField
        objectName: "complaintField"
        property alias text: complaintArea.text
        Layout.fillWidth: true
        spacing: 4
        Label {
            id: complaintLabel
            text: qsTr("الشكوى الرئيسية والأعراض (اختياري)")
            color: Theme.darkText
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        Rectangle {
            Layout.fillWidth: true
            // Three lines of text.
            implicitHeight: Math.max(complaintArea.implicitHeight, 3 * complaintArea.font.pixelSize * 1.6 + 28)
            radius: 12
            color: Theme.surface
            border.color: complaintArea.activeFocus ? Theme.primary : Theme.border
            border.width: complaintArea.activeFocus ? 2 : 1
            TextArea {
                id: complaintArea
                objectName: "complaintArea"
                anchors.fill: parent
                leftPadding: 16
                rightPadding: 16
                topPadding: 14
                bottomPadding: 14
                text: patient.form.complaint
                onTextChanged: patient.form.complaint = complaintArea.text
                placeholderText: qsTr("اكتب وصفاً مختصراً للأعراض أو سبب الزيارة...")
                placeholderTextColor: Theme.placeholderText
                color: Theme.darkText
                font.pixelSize: Theme.fontBodyLarge
                wrapMode: TextEdit.Wrap
                background: null
                horizontalAlignment: TextEdit.AlignRight
                LayoutMirroring.enabled: false
                Accessible.name: complaintLabel.text
                // Tab moves on to the button rather than into the text.
                KeyNavigation.priority: KeyNavigation.BeforeItem
                KeyNavigation.tab: patient.nextItem
            }
        }
    }
}
