import QtQuick
import QtQuick.Controls
import Qelora

// One choice of the registration form's gender: a round chip filled with
// its own colour when chosen.
AbstractButton {
    id: chip
    property bool selected: false
    property color selectedColor: Theme.primary
    implicitHeight: Theme.scaled(36)
    implicitWidth: chipLabel.implicitWidth + 32
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: chip.selected
    Accessible.name: chip.text
    Accessible.onToggleAction: chip.clicked()
    Accessible.onPressAction: chip.clicked()

    Label {
        id: chipLabel
        anchors.centerIn: parent
        text: chip.text
        color: chip.selected ? Theme.onPrimary : Theme.darkText
        font.bold: chip.selected
    }
    background: Rectangle {
        radius: 18
        color: chip.selected ? chip.selectedColor : Theme.surface
        border.color: chip.selected ? chip.selectedColor : Theme.border
        FocusRing {
            shown: chip.visualFocus
            cornerRadius: 18
        }
    }
}
