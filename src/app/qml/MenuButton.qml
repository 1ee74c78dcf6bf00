import QtQuick
import QtQuick.Controls
import Qelora

// The button that shows the navigation drawer (as Ctrl+M does).
ToolButton {
    id: button
    property color iconColor: Theme.darkText
    implicitWidth: 44
    implicitHeight: 44
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    ToolTip.text: qsTr("القائمة (Ctrl+M)")
    ToolTip.visible: button.hovered || button.pressed
    ToolTip.delay: 400
    Accessible.name: qsTr("فتح القائمة الجانبية")
    Accessible.onPressAction: button.clicked()
    onClicked: App.router.openDrawer()
    contentItem: Icon { name: "menu"; size: 24; color: button.iconColor }
    background: Rectangle {
        radius: 22
        color: button.down || button.hovered ? Theme.tint(button.iconColor, 0.12) : Theme.none
        FocusRing {
            shown: button.visualFocus
            cornerRadius: 22
            offset: 0
        }
    }
}
