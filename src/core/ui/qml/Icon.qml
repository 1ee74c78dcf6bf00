import QtQuick
import Qelora

// A Material icon by its name ("home", "event").
Text {
    id: icon
    property string name
    property real size: 24
    text: icon.name
    font.family: Theme.iconFamily
    font.pixelSize: icon.size
    width: icon.size
    height: icon.size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
    Accessible.ignored: true
}
