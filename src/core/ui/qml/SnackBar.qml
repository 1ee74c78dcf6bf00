import QtQuick
import QtQuick.Controls
import Qelora

// A message at the bottom of the window for a few seconds: green for a
// success, red for a refusal.
Rectangle {
    id: snack
    property int shownFor: 4000
    function show(message, background, duration) {
        label.text = message
        color = background
        shownFor = duration || 4000
        visible = true
        timer.restart()
    }
    objectName: "snackBar"
    visible: false
    z: 100
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.bottomMargin: 24
    width: Math.min(parent ? parent.width - 32 : 400, 560)
    height: label.implicitHeight + 28
    radius: 10
    Label {
        id: label
        objectName: "snackBarText"
        anchors.fill: parent
        anchors.margins: 14
        color: "white"
        font.pixelSize: 14
        font.bold: true
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
    }
    Timer {
        id: timer
        interval: snack.shownFor
        onTriggered: snack.visible = false
    }
}
