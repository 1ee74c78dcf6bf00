import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// A labelled text field with a leading icon and its message underneath:
// filled, corner radius 12, a 1-point border that turns into a 2-point
// primary border when focused. The label is the field's name for screen
// readers, and the message (else the hint) its description.
ColumnLayout {
    id: field
    property alias text: input.text
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias input: input
    property string label
    property string hint
    property string iconName
    property string errorText
    property bool leftToRight: false
    property color fill: Theme.surface
    // An optional button at the end of the field (the password eye), and
    // what it does for the screen reader.
    property string trailingIcon
    property string trailingName
    // What a screen reader says after the name. Qt withholds the name of a
    // password field (it reads "password text" alone), so a password field
    // says its label here too.
    readonly property string spokenDescription: {
        const message = field.errorText.length > 0 ? field.errorText : field.hint
        if (input.echoMode === TextInput.Normal)
            return message
        return message.length > 0 ? field.label + "، " + message : field.label
    }
    signal trailingClicked()
    signal accepted()
    spacing: 4

    Label {
        text: field.label
        color: Theme.darkText
        font.pixelSize: Theme.fontSmall
        font.bold: true
        Accessible.ignored: true
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.scaled(52)
        radius: 12
        color: field.fill
        border.color: field.errorText.length > 0 ? Theme.alert : (input.activeFocus ? Theme.primary : Theme.border)
        border.width: input.activeFocus ? 2 : 1

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 10
            Icon {
                visible: field.iconName.length > 0
                name: field.iconName
                color: Theme.primary
                size: 22
            }
            TextField {
                id: input
                Layout.fillWidth: true
                Layout.fillHeight: true
                placeholderText: field.hint
                placeholderTextColor: Theme.placeholderText
                color: Theme.darkText
                font.pixelSize: Theme.fontBodyLarge
                background: null
                topPadding: 14
                bottomPadding: 14
                leftPadding: 0
                rightPadding: 0
                // Phone numbers read left to right inside the Arabic form.
                horizontalAlignment: field.leftToRight ? TextInput.AlignLeft : TextInput.AlignRight
                LayoutMirroring.enabled: false
                Accessible.name: field.label
                // The field sets its placeholder as the description when a
                // screen reader starts; the label and message come back.
                Accessible.description: field.spokenDescription
                Accessible.onDescriptionChanged: {
                    if (input.Accessible.description !== field.spokenDescription)
                        input.Accessible.description = Qt.binding(() => field.spokenDescription)
                }
                onAccepted: field.accepted()
            }
            ToolButton {
                id: trailingButton
                objectName: "trailingButton"
                visible: field.trailingIcon.length > 0
                implicitWidth: 40
                implicitHeight: 40
                contentItem: Icon { name: field.trailingIcon; color: Theme.secondaryText; size: 22 }
                focusPolicy: Qt.StrongFocus
                onClicked: field.trailingClicked()
                Accessible.name: field.trailingName
                Accessible.onPressAction: trailingButton.clicked()
            }
        }
    }
    Label {
        objectName: "fieldError"
        visible: field.errorText.length > 0
        text: field.errorText
        color: Theme.alert
        font.pixelSize: Theme.fontCaption
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
    }
}
