import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One entry of a guide: its title, subtitle and description, and its price
// badge at the end. The card does nothing when pressed; a screen reader
// reads its texts as one.
AppCard {
    id: card
    required property int index
    required property string title
    required property string subtitle
    required property bool hasSubtitle
    required property string descriptionText
    required property string priceBadge
    required property string spokenDetails
    objectName: "guideCard:" + card.index
    padding: 14
    name: card.title
    description: card.spokenDetails
    Accessible.ignored: false
    Accessible.role: Accessible.StaticText
    Accessible.name: card.title
    Accessible.description: card.description

    RowLayout {
        width: parent.width
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "guideCardTitle"
                Layout.fillWidth: true
                text: card.title
                color: Theme.darkText
                font.pixelSize: Theme.fontSubtitle
                font.bold: true
                wrapMode: Text.WordWrap
                Accessible.ignored: true
            }
            Label {
                objectName: "guideCardSubtitle"
                visible: card.hasSubtitle
                Layout.fillWidth: true
                text: card.subtitle
                color: Theme.primary
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
                Accessible.ignored: true
            }
            Label {
                objectName: "guideCardDescription"
                visible: card.descriptionText.length > 0
                Layout.fillWidth: true
                text: card.descriptionText
                color: Theme.secondaryText
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        Rectangle {
            objectName: "guidePriceBadge"
            visible: card.priceBadge.length > 0
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: priceLabel.implicitWidth + 20
            implicitHeight: priceLabel.implicitHeight + 8
            radius: 10
            color: Theme.tint(Theme.accent, 0.12)
            Label {
                id: priceLabel
                anchors.centerIn: parent
                text: card.priceBadge
                color: Theme.accent
                font.pixelSize: Theme.fontSmall
                font.bold: true
                Accessible.ignored: true
            }
        }
    }
}
