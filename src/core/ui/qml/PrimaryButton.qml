import QtQuick
import QtQuick.Controls
import Qelora

// The raised button: primary background, white bold label, at least 50 points high.
Button {
    id: button
    property bool busy: false
    implicitHeight: 50
    font.family: Theme.fontFamily
    font.pixelSize: 15
    font.bold: true
    enabled: !busy

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        Label {
            id: label
            anchors.centerIn: parent
            visible: !button.busy
            text: button.text
            font: button.font
            color: "white"
        }
        BusyIndicator {
            anchors.centerIn: parent
            visible: button.busy
            running: button.busy
            width: 28
            height: 28
        }
    }
    background: Rectangle {
        radius: 12
        color: button.enabled || button.busy ? Theme.primary : Qt.lighter(Theme.primary, 1.6)
        opacity: button.down ? 0.85 : 1
    }
}
