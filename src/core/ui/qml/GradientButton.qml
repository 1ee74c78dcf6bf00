import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Qelora

// The main action of a form: a primary-to-accent gradient, 52 points high;
// a white spinner replaces the label while busy. Its text is its name for
// screen readers; it shows the focus ring when reached from the keyboard.
Button {
    id: button
    property bool busy: false
    implicitHeight: Theme.scaled(52)
    enabled: !button.busy
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSubtitle
    font.bold: true
    Accessible.name: button.text
    Accessible.onPressAction: button.clicked()

    contentItem: Item {
        Label {
            anchors.centerIn: parent
            visible: !button.busy
            text: button.text
            font: button.font
            color: Theme.onPrimary
        }
        BusyIndicator {
            objectName: "buttonSpinner"
            anchors.centerIn: parent
            visible: button.busy
            running: button.busy
            width: 26
            height: 26
            Material.accent: Theme.onPrimary
        }
    }
    Accessible.description: button.busy ? qsTr("جارٍ التنفيذ") : ""
    background: Rectangle {
        radius: 14
        opacity: button.enabled ? (button.down ? 0.85 : 1) : 0.6
        FocusRing {
            shown: button.visualFocus
            cornerRadius: 14
        }
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.primary }
            GradientStop { position: 1; color: Theme.accent }
        }
    }
}
