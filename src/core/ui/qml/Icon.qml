import QtQuick
import Qelora

// A Material icon by its name ("home", "event"). Icons decorate by default
// and are hidden from screen readers (the ligature's name, "arrow_forward",
// would be read out); an icon that says something no text next to it says
// sets `decorative: false` and a `description` in Arabic.
Text {
    id: icon
    property string name
    property real size: 24
    property bool decorative: true
    property string description
    text: icon.name
    font.family: Theme.iconFamily
    font.pixelSize: icon.size
    width: icon.size
    height: icon.size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
    Accessible.ignored: icon.decorative
    Accessible.role: Accessible.Graphic
    Accessible.name: icon.description
}
