import QtQuick
import QtQuick.Controls
import Qelora

// A free time of the booking form: choosing it makes it the booking's time.
AbstractButton {
    id: chip
    required property string time
    property bool selected: false
    objectName: "slotChip"
    implicitWidth: Math.max(72, chip.implicitContentWidth + 28)
    implicitHeight: Theme.scaled(38)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.name: qsTr("الساعة %1").arg(chip.time)
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: chip.selected
    Accessible.onToggleAction: chip.clicked()
    Accessible.onPressAction: chip.clicked()

    background: Rectangle {
        radius: 10
        color: chip.selected ? Theme.primary : Theme.surface
        border.color: chip.selected ? Theme.primary : Theme.border
        border.width: 1
        FocusRing {
            shown: chip.visualFocus
            cornerRadius: 10
        }
    }
    contentItem: Label {
        text: chip.time
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: chip.selected ? Theme.onPrimary : Theme.darkText
        font.pixelSize: Theme.fontBody
        font.bold: true
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
