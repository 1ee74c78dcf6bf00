import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// A filled button in a colour of its own (a call, the ambulance): white icon
// and bold label, the focus ring from the keyboard.
Button {
    id: button
    property color tone: Theme.alert
    property string iconName
    property int radius: 12
    focusPolicy: Qt.StrongFocus
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall
    font.bold: true
    leftPadding: 14
    rightPadding: 14
    Accessible.name: button.text
    Accessible.onPressAction: button.clicked()
    contentItem: RowLayout {
        spacing: 6
        Item { Layout.fillWidth: true }
        Icon {
            visible: button.iconName.length > 0
            name: button.iconName
            size: 20
            color: Theme.onPrimary
        }
        Label {
            Layout.fillWidth: implicitWidth > width
            Layout.maximumWidth: implicitWidth
            text: button.text
            font: button.font
            color: Theme.onPrimary
            elide: Text.ElideRight
        }
        Item { Layout.fillWidth: true }
    }
    background: Rectangle {
        implicitHeight: 44
        radius: button.radius
        color: button.tone
        opacity: button.down ? 0.85 : 1
        FocusRing {
            shown: button.visualFocus
            cornerRadius: button.radius
        }
    }
}
