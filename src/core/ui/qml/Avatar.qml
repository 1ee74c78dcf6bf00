import QtQuick
import Qt5Compat.GraphicalEffects
import Qelora

// A round avatar: the picture when it loads, else the first letter of the
// name in the primary colour ("U" when the name is empty).
Rectangle {
    id: avatar
    property url source
    property string name
    property real size: 40
    property color ringColor: "transparent"
    property real ringWidth: 0

    width: size
    height: size
    radius: size / 2
    color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.12)
    border.color: ringColor
    border.width: ringWidth

    Text {
        anchors.centerIn: parent
        visible: picture.status !== Image.Ready
        text: avatar.name.length > 0 ? avatar.name.charAt(0) : "U"
        color: Theme.primary
        font.family: Theme.fontFamily
        font.pixelSize: avatar.size * 0.45
        font.weight: Font.Black
    }
    Image {
        id: picture
        anchors.fill: parent
        anchors.margins: avatar.ringWidth
        source: avatar.source
        visible: status === Image.Ready
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
        // Cut to the circle inside the ring.
        layer.enabled: visible
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: picture.width
                height: picture.height
                radius: width / 2
            }
        }
    }
}
