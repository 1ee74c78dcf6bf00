import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// A tile of the home screen's services: an icon in a tinted circle over its
// label, and an optional badge in the corner. It opens its location.
AbstractButton {
    id: tile
    property string label
    property string iconName
    property color colour: Theme.primary
    property string path
    property string badge

    objectName: "serviceTile:" + tile.path
    Layout.fillWidth: true
    Layout.preferredWidth: 1 // equal columns
    // Taller when its label wraps under enlarged text.
    implicitHeight: Math.max(104, Math.min(tile.width * 0.8, 128), tile.implicitContentHeight + 16)
    onClicked: App.router.push(tile.path)
    // The badge ("توصيل") is read after the service's name.
    Accessible.name: tile.badge.length > 0 ? tile.label + "، " + tile.badge : tile.label
    Accessible.role: Accessible.Button
    Accessible.onPressAction: tile.clicked()

    background: Rectangle {
        radius: 16
        color: tile.down ? Theme.lightBackground : Theme.surface
        border.color: Theme.border
        border.width: 1
        FocusRing {
            shown: tile.visualFocus
            cornerRadius: 16
        }
    }
    contentItem: Item {
        // As tall as the icon over the label (the first child).
        implicitHeight: children[0].implicitHeight
        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 8
            spacing: 6
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 46
                implicitHeight: 46
                radius: 23
                color: Theme.tint(tile.colour, 0.12)
                Icon {
                    anchors.centerIn: parent
                    name: tile.iconName
                    size: 24
                    color: tile.colour
                }
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: tile.label
                color: Theme.darkText
                font.pixelSize: Theme.fontCaption
                font.bold: true
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                lineHeight: 0.9
            }
        }
        Label {
            visible: tile.badge.length > 0
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 6
            height: 18
            leftPadding: 5
            rightPadding: 5
            verticalAlignment: Text.AlignVCenter
            text: tile.badge
            color: Theme.onPrimary
            font.pixelSize: Theme.fontMicro
            font.bold: true
            background: Rectangle {
                radius: 9
                color: Theme.orange
            }
        }
    }
}
