import QtQuick
import QtQuick.Controls
import Qelora

// The patient's avatar on the account screen: a ringed circle over a soft
// shadow, with the picture once it has loaded, else the name's first letter;
// a camera button at its lower corner asks for a new picture.
Item {
    id: avatar
    property string name
    property url source
    property bool cameraEnabled: true
    signal cameraClicked()
    implicitWidth: 100
    implicitHeight: 100
    Accessible.role: Accessible.Graphic
    Accessible.name: avatar.name.length > 0 ? qsTr("صورة %1").arg(avatar.name) : qsTr("الصورة الشخصية")

    // A faint circle a little below the avatar.
    component Shade: Rectangle {
        id: shade
        property real grow
        anchors.centerIn: shade.parent
        anchors.verticalCenterOffset: 3
        width: 100 + shade.grow
        height: shade.width
        radius: shade.width / 2
    }
    Shade { grow: 6; color: Theme.tint(Theme.shadow, 0.03) }
    Shade { grow: 3; color: Theme.tint(Theme.shadow, 0.05) }

    Rectangle {
        anchors.fill: parent
        radius: 50
        color: Theme.surface
    }
    Rectangle {
        objectName: "avatarRing"
        anchors.fill: parent
        radius: 50
        color: Theme.tint(Theme.primary, 0.1)
        border.color: Theme.primary
        border.width: 2.5
    }
    Text {
        objectName: "avatarLetter"
        anchors.centerIn: parent
        visible: picture.status !== Image.Ready
        text: avatar.name.length > 0 ? avatar.name.charAt(0) : "U"
        color: Theme.primary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontDisplayLarge
        font.weight: Font.Black
    }
    Image {
        id: picture
        objectName: "avatarPicture"
        anchors.fill: parent
        anchors.margins: 2.5
        source: avatar.source
        visible: false
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
    }
    // The picture cut to the circle inside the ring.
    CircleMask {
        anchors.fill: picture
        source: picture
        visible: picture.status === Image.Ready
    }

    RoundButton {
        id: camera
        objectName: "cameraButton"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        implicitWidth: 36
        implicitHeight: 36
        padding: 0
        enabled: avatar.cameraEnabled
        focusPolicy: Qt.StrongFocus
        contentItem: Icon { name: "photo_camera"; color: Theme.onPrimary; size: 18 }
        background: Rectangle {
            radius: width / 2
            color: Theme.accent
            opacity: camera.enabled ? (camera.down ? 0.85 : 1) : 0.5
            border.color: Theme.surface
            border.width: 2
            FocusRing {
                shown: camera.visualFocus
                cornerRadius: width / 2
                offset: -2
            }
        }
        onClicked: avatar.cameraClicked()
        ToolTip.text: camera.Accessible.name
        ToolTip.visible: camera.hovered
        ToolTip.delay: 400
        Accessible.name: qsTr("تغيير الصورة الشخصية")
        Accessible.onPressAction: camera.clicked()
    }
}
