import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// A kind of measurement to choose: filled blue with a white icon and label
// when chosen, else white with a blue icon and a dark label.
AbstractButton {
    id: chip
    property string code
    property string label
    property string iconName
    property bool selected: false
    objectName: "vitalChip_" + chip.code
    focusPolicy: Qt.StrongFocus
    implicitHeight: Theme.scaled(44)
    implicitWidth: chip.contentItem.implicitWidth + 16
    Accessible.name: chip.label
    Accessible.description: chip.selected ? qsTr("محدد") : ""
    Accessible.checkable: true
    Accessible.checked: chip.selected
    Accessible.onPressAction: chip.clicked()
    Accessible.onToggleAction: chip.clicked()

    // The icon and the label, centred between two springs.
    contentItem: RowLayout {
        spacing: 6
        Item { Layout.fillWidth: true }
        Icon {
            name: chip.iconName
            size: 20
            color: chip.selected ? Theme.onPrimary : Theme.fixedBlue
        }
        Label {
            text: chip.label
            color: chip.selected ? Theme.onPrimary : Theme.darkText
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        Item { Layout.fillWidth: true }
    }
    background: Rectangle {
        radius: height / 2
        color: chip.selected ? Theme.fixedBlue : Theme.surface
        border.width: chip.selected ? 0 : 1
        border.color: Theme.border
        opacity: chip.down ? 0.85 : 1
        FocusRing {
            shown: chip.visualFocus
            cornerRadius: parent.radius
        }
    }
}
