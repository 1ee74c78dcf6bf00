import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One figure of the pass: an icon, a bold value and a grey label, in a light
// box.
Rectangle {
    id: tile
    property string label
    property string value
    property string iconName
    property color tone
    implicitHeight: tileColumn.implicitHeight + 20
    radius: 14
    color: Theme.background
    border.color: Theme.border
    Accessible.role: Accessible.StaticText
    Accessible.name: tile.label + ": " + tile.value

    ColumnLayout {
        id: tileColumn
        anchors.fill: parent
        anchors.margins: 10
        spacing: 2
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: tile.iconName
            size: 22
            color: tile.tone
        }
        Label {
            Layout.fillWidth: true
            text: tile.value
            color: Theme.darkText
            font.pixelSize: Theme.fontSmall
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.ignored: true
        }
        Label {
            Layout.fillWidth: true
            text: tile.label
            color: Theme.secondaryText
            font.pixelSize: Theme.fontTiny
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.ignored: true
        }
    }
}
