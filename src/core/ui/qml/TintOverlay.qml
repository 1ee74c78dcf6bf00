import QtQuick
import Qelora

// Paints the opaque parts of `source` in `color`, keeping its shape. The
// shader is compiled with the application.
ShaderEffect {
    property Item source
    property color color: Theme.none

    fragmentShader: "qrc:/qelora/shaders/tint.frag.qsb"
    Accessible.ignored: true
}
