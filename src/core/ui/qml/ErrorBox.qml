import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The light red box that shows why an action failed.
Rectangle {
    id: box
    property string text
    visible: text.length > 0
    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: "#FFF1F2"
    border.color: "#FECDD3"
    border.width: 1

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10
        Icon {
            Layout.alignment: Qt.AlignTop
            name: "error_outline"
            color: Theme.alert
            size: 22
        }
        Label {
            objectName: "errorBoxText"
            Layout.fillWidth: true
            text: box.text
            color: Theme.alert
            font.pixelSize: 13
            font.bold: true
            wrapMode: Text.WordWrap
        }
    }
}
