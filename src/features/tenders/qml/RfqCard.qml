import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One open request: its title in bold, the quantity and destination under
// it, and at its end the number of offers in a blue badge. The card opens
// the request.
AppCard {
    id: card
    required property rfqRequest record

    objectName: "rfqCard"
    clickable: true
    implicitHeight: content.implicitHeight + 2 * card.padding
    name: card.record.title
    description: card.record.cardLine + "، " + card.record.badgeText
    onClicked: App.router.push("/marketplace/rfq/" + encodeURIComponent(card.record.id))

    RowLayout {
        id: content
        width: parent.width
        spacing: 12

        Icon {
            Layout.alignment: Qt.AlignVCenter
            name: "campaign"
            size: 26
            color: Theme.primary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "rfqTitle"
                Layout.fillWidth: true
                text: card.record.title
                color: Theme.darkText
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "rfqLine"
                Layout.fillWidth: true
                text: card.record.cardLine
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
            }
        }
        Rectangle {
            objectName: "rfqBadge"
            readonly property string text: badgeLabel.text
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: badgeLabel.implicitWidth + 20
            implicitHeight: badgeLabel.implicitHeight + 8
            radius: 10
            color: Theme.infoBackground
            Label {
                id: badgeLabel
                anchors.centerIn: parent
                text: card.record.badgeText
                color: Theme.fixedBlue
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
        }
    }
}
