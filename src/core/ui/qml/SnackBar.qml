import QtQuick
import QtQuick.Controls
import Qelora

// A message at the bottom of the window for a few seconds: green for a
// success, red for a refusal.
Rectangle {
    id: snack
    property int shownFor: 4000
    function show(message: string, background: color, duration: int) {
        label.text = message
        snack.color = background
        snack.shownFor = duration > 0 ? duration : 4000
        snack.visible = true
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
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text
    Label {
        id: label
        objectName: "snackBarText"
        anchors.fill: parent
        anchors.margins: 14
        color: Theme.onPrimary
        font.pixelSize: Theme.fontBody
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
