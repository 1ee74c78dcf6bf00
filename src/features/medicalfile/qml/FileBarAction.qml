import QtQuick
import QtQuick.Controls
import Qelora

// An icon button of the medical file's app bar. Its tooltip says what it
// does, and is its name for screen readers.
ToolButton {
    id: action
    property string iconName
    property string tip

    contentItem: Icon { name: action.iconName; color: Theme.onPrimary }
    focusPolicy: Qt.StrongFocus
    ToolTip.text: action.tip
    ToolTip.visible: action.hovered || action.pressed
    ToolTip.delay: 400
    Accessible.name: action.tip
    Accessible.onPressAction: action.clicked()
    FocusRing {
        shown: action.visualFocus
        cornerRadius: width / 2
        offset: -2
    }
}
