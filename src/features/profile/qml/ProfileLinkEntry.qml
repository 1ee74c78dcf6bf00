import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One entry of the account screen's links: a round tinted icon, a title, a
// subtitle and an arrow to the trailing edge.
ItemDelegate {
    id: entry
    property string iconName
    property color tint
    property string title
    property string subtitle
    padding: 14
    focusPolicy: Qt.StrongFocus
    Accessible.name: entry.title
    Accessible.description: entry.subtitle
    Accessible.onPressAction: entry.clicked()
    background: Rectangle {
        color: entry.down || entry.visualFocus ? Theme.lightBackground : Theme.none
        FocusRing {
            shown: entry.visualFocus
            offset: -2
        }
    }
    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            implicitWidth: 44
            implicitHeight: 44
            radius: 22
            color: Theme.tint(entry.tint, 0.1)
            Icon {
                anchors.centerIn: parent
                name: entry.iconName
                size: 22
                color: entry.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: entry.title
                color: Theme.darkText
                font.pixelSize: Theme.fontBody
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                Layout.fillWidth: true
                text: entry.subtitle
                color: Theme.secondaryText
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }
        Icon {
            name: entry.mirrored ? "chevron_left" : "chevron_right" // points to the trailing edge
            size: 22
            color: Theme.secondaryText
        }
    }
}
