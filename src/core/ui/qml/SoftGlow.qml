import QtQuick
import Qelora

// A soft glow (or shadow) around a rounded rectangle: anchor it to the
// rectangle; it extends `blur` points beyond it on every side.
ShaderEffect {
    id: glow
    property Item target
    property color color: Theme.shadow
    property real radius: 0
    property real blur: 12
    readonly property size size: Qt.size(glow.width, glow.height)

    x: glow.target ? glow.target.x - glow.blur : 0
    y: glow.target ? glow.target.y - glow.blur : 0
    width: glow.target ? glow.target.width + 2 * glow.blur : 0
    height: glow.target ? glow.target.height + 2 * glow.blur : 0
    fragmentShader: "qrc:/qelora/shaders/glow.frag.qsb"
    Accessible.ignored: true
}
