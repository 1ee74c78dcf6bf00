import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One fact of the card: an icon, a grey title and the value, or a fixed text
// when nothing is recorded.
AppCard {
    id: card
    property string title
    property string value
    property string emptyText
    property string iconName
    property color tone
    padding: 14
    name: card.title + ": " + (card.value.length > 0 ? card.value : card.emptyText)
    Accessible.ignored: false
    Accessible.role: Accessible.StaticText

    RowLayout {
        width: parent.width
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 40
            implicitHeight: 40
            radius: 12
            color: Theme.tint(card.tone, 0.12)
            Icon {
                anchors.centerIn: parent
                name: card.iconName
                size: 22
                color: card.tone
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: card.title
                color: Theme.secondaryText
                font.pixelSize: Theme.fontCaption
                font.bold: true
                wrapMode: Text.WordWrap
                Accessible.ignored: true
            }
            Label {
                Layout.fillWidth: true
                text: card.value.length > 0 ? card.value : card.emptyText
                color: card.value.length > 0 ? Theme.darkText : Theme.secondaryText
                font.pixelSize: Theme.fontBody
                font.bold: card.value.length > 0
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                Accessible.ignored: true
            }
        }
    }
}
