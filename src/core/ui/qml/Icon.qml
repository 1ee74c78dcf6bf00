import QtQuick

// A Material icon by its name ("home", "event").
Text {
    property string name
    property real size: 24
    text: name
    font.family: "Material Icons"
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
