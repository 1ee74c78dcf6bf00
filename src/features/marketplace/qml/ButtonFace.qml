import QtQuick
import QtQuick.Controls
import Qelora

// The face of a hand-drawn button or chip: an optional icon before its
// label, centred, in one colour.
Item {
    id: face
    property string text
    property font font
    property string iconName
    property color colour: Theme.darkText
    property real iconSize: 18

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: face.iconName.length > 0
            name: face.iconName
            size: face.iconSize
            color: face.colour
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: face.text
            font: face.font
            color: face.colour
        }
    }
}
