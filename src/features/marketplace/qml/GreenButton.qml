import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Qelora

// The green full-width button of the payment proof: an icon before its
// white bold label, 50 points high; a small white spinner takes the label's
// place while busy (and the button waits).
Button {
    id: button
    property string iconName
    property bool busy: false

    implicitHeight: Math.max(Theme.scaled(50), implicitContentHeight + 16)
    font.pixelSize: Theme.fontBody
    font.bold: true
    enabled: !button.busy
    focusPolicy: Qt.StrongFocus
    Accessible.name: button.text
    Accessible.description: button.busy ? qsTr("جارٍ التنفيذ") : ""
    Accessible.onPressAction: button.clicked()
    background: Rectangle {
        radius: 12
        color: Theme.darkGreen
        opacity: button.down ? 0.85 : (button.enabled || button.busy ? 1 : 0.6)
        FocusRing {
            shown: button.visualFocus
            cornerRadius: 12
        }
    }
    contentItem: ButtonFace {
        visible: !button.busy
        text: button.text
        font: button.font
        iconName: button.iconName
        iconSize: 20
        colour: Theme.onPrimary
    }
    BusyIndicator {
        objectName: "greenButtonSpinner"
        anchors.centerIn: parent
        visible: button.busy
        running: button.busy
        width: 26
        height: 26
        Material.accent: Theme.onPrimary
    }
}
