import QtQuick
import QtQuick.Controls
import Qelora

// A chip that stands for a choice or a filter: filled while `selected`. A
// `filter` chip shows a check mark in the primary colour on a light tint; a
// choice chip fills with the primary colour and white bold text. A screen
// reader hears its label and whether it is chosen.
AbstractButton {
    id: chip
    property bool selected: false
    property bool filter: false

    implicitHeight: Math.max(36, implicitContentHeight + 12)
    leftPadding: 14
    rightPadding: 14
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.name: chip.text
    Accessible.checkable: true
    Accessible.checked: chip.selected
    Accessible.onToggleAction: chip.clicked()
    Accessible.onPressAction: chip.clicked()

    font.pixelSize: Theme.fontSmall
    font.bold: chip.selected
    contentItem: ButtonFace {
        text: chip.text
        font: chip.font
        iconName: chip.filter && chip.selected ? "check" : ""
        colour: chip.selected && !chip.filter ? Theme.onPrimary : Theme.darkText
    }
    background: Rectangle {
        radius: height / 2
        color: !chip.selected ? (chip.down ? Theme.lightBackground : Theme.surface)
               : chip.filter ? Theme.tint(Theme.primary, 0.15) : Theme.primary
        border.color: chip.selected ? Theme.primary : Theme.border
        border.width: 1
        FocusRing {
            shown: chip.visualFocus
            cornerRadius: height / 2
            offset: 0
        }
    }
}
