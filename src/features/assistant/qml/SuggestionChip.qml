import QtQuick
import QtQuick.Controls
import Qelora

// A suggested request of the assistant: pressing it sends its label.
AbstractButton {
    id: chip
    implicitHeight: Math.max(Theme.scaled(36), chip.implicitContentHeight + 12)
    implicitWidth: chip.implicitContentWidth + 28
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: qsTr("اقتراح: %1").arg(chip.text)
    Accessible.onPressAction: chip.clicked()
    contentItem: Label {
        text: chip.text
        color: Theme.darkText
        font.pixelSize: Theme.fontCaption
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: height / 2
        color: chip.down || chip.hovered ? Theme.tint(Theme.primary, 0.08) : Theme.background
        border.color: Theme.border
        border.width: 1
        FocusRing {
            shown: chip.visualFocus
            cornerRadius: chip.height / 2
            offset: 0
        }
    }
}
