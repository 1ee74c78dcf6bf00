import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The light red box that shows why an action failed.
Rectangle {
    id: box
    property string text
    visible: box.text.length > 0
    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: Theme.errorBackground
    border.color: Theme.errorBorder
    border.width: 1
    Accessible.role: Accessible.AlertMessage
    Accessible.name: box.text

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
            font.pixelSize: Theme.fontSmall
            font.bold: true
            wrapMode: Text.WordWrap
        }
    }
}
