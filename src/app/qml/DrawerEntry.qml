import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One entry of the navigation drawer: an icon and a label. Up and Down move
// to the entry before or after it, as Tab does.
AbstractButton {
    id: entry
    property string iconName
    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.scaled(44), entry.implicitContentHeight + 16)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: 16
    rightPadding: 16
    Accessible.role: Accessible.MenuItem
    Accessible.name: entry.text
    Accessible.onPressAction: entry.clicked()
    Keys.onDownPressed: entry.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onUpPressed: entry.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
    contentItem: RowLayout {
        spacing: 14
        Icon {
            name: entry.iconName
            size: 22
            color: Theme.primary
        }
        Label {
            Layout.fillWidth: true
            text: entry.text
            color: Theme.darkText
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }
    }
    background: Rectangle {
        radius: 10
        color: entry.down ? Theme.tint(Theme.primary, 0.12)
                          : (entry.hovered ? Theme.lightBackground : Theme.none)
        FocusRing {
            shown: entry.visualFocus
            cornerRadius: 10
            offset: 0
        }
    }
}
