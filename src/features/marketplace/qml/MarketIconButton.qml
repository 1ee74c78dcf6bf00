import QtQuick
import QtQuick.Controls
import Qelora

// A round icon button on a card (call, chat, cancel): white icon on a
// coloured disc. Its tooltip says what it does, and is its name for screen
// readers.
RoundButton {
    id: button
    property string iconName
    property string tip
    property color tone: Theme.success

    implicitWidth: 42
    implicitHeight: 42
    flat: true
    focusPolicy: Qt.StrongFocus
    ToolTip.text: button.tip
    ToolTip.visible: button.hovered || button.pressed
    ToolTip.delay: 400
    Accessible.name: button.tip
    Accessible.onPressAction: button.clicked()
    background: Rectangle {
        radius: width / 2
        color: button.tone
        opacity: button.down ? 0.8 : 1
        FocusRing {
            shown: button.visualFocus
            cornerRadius: width / 2
        }
    }
    contentItem: Icon { name: button.iconName; size: 20; color: Theme.onPrimary }
}
