import QtQuick
import Qelora

// A doctor's picture on a directory card, as the server names it, in a
// circle with an "available" dot; a person icon when there is none or it
// fails. Only an address with a scheme names a picture here: a bare server
// path stays unloaded and the icon shows. A screen reader hears "the
// doctor's picture, available" (the green dot says it in colour).
Item {
    id: frame
    property string source

    implicitWidth: 64
    implicitHeight: 64
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("صورة الطبيب، متاح")

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.tint(Theme.primary, 0.1)
        border.color: Theme.tint(Theme.primary, 0.25)
        border.width: 2
        Icon {
            objectName: "doctorAvatarIcon"
            anchors.centerIn: parent
            visible: picture.status !== Image.Ready
            name: "person"
            size: 36
            color: Theme.primary
        }
    }
    Image {
        id: picture
        objectName: "doctorPicture"
        anchors.fill: parent
        anchors.margins: 2
        source: /^[A-Za-z][A-Za-z0-9+.-]*:/.test(frame.source) ? frame.source : ""
        // Decoded at the size it takes on the screen's pixels.
        sourceSize.width: Math.ceil(frame.implicitWidth * Math.max(1, Screen.devicePixelRatio))
        sourceSize.height: Math.ceil(frame.implicitHeight * Math.max(1, Screen.devicePixelRatio))
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        visible: false
    }
    CircleMask {
        anchors.fill: picture
        source: picture
        visible: picture.status === Image.Ready
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 2
        width: 14
        height: 14
        radius: 7
        color: Theme.success
        border.color: Theme.surface
        border.width: 2
    }
}
