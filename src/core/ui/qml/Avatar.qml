pragma ComponentBehavior: Bound
import QtQuick
import Qelora

// A round avatar: the picture when it loads, else the first letter of the
// name in the primary colour ("U" when the name is empty). A screen reader
// calls it the picture of the named person, unless `decorative` (inside a
// button that already says whose it is).
Rectangle {
    id: avatar
    property url source
    property string name
    property real size: 40
    property color ringColor: Theme.none
    property real ringWidth: 0
    property bool decorative: false

    width: avatar.size
    height: avatar.size
    radius: avatar.size / 2
    color: Theme.tint(Theme.primary, 0.12)
    border.color: avatar.ringColor
    border.width: avatar.ringWidth
    Accessible.ignored: avatar.decorative
    Accessible.role: Accessible.Graphic
    Accessible.name: avatar.name.length > 0 ? qsTr("صورة %1").arg(avatar.name) : qsTr("الصورة الشخصية")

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
        visible: false
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
    }
    // Cut to the circle inside the ring.
    CircleMask {
        anchors.fill: picture
        source: picture
        visible: picture.status === Image.Ready
    }
}
