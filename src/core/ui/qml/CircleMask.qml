import QtQuick

// Shows `source` (usually a hidden Image) cut to the disc inscribed in this
// item, with a soft edge. The shader is compiled with the application, so
// no shader compiler is loaded at run time. The software renderer has no
// shaders: there the source is shown uncut instead.
ShaderEffect {
    id: mask
    // The item to cut; keep it invisible (visible: false) and the same size.
    property Item source
    // The soft edge in pixels.
    property real edgeWidth: 1
    readonly property bool available: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property real edge: Math.min(1, 2 * mask.edgeWidth / Math.max(1, Math.min(mask.width, mask.height)))

    fragmentShader: "qrc:/qelora/shaders/circlemask.frag.qsb"
    Accessible.ignored: true

    Binding {
        when: !mask.available && mask.source !== null
        mask.source.visible: mask.visible
    }
}
