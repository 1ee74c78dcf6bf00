import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One recorded dose of the log: taken (the accent's check) or not (a red
// cross), the medication, the day, and the server's word for the status.
AppCard {
    id: card
    objectName: "adherenceEntryCard"
    property adherenceEntry entry
    readonly property color tone: card.entry.taken ? Theme.accent : Theme.materialRed
    padding: 12
    Accessible.ignored: false
    Accessible.role: Accessible.ListItem
    Accessible.name: qsTr("%1، %2، %3").arg(card.entry.medicationName).arg(card.entry.statusLabel)
                                       .arg(card.entry.recordedDate)

    RowLayout {
        width: parent.width
        spacing: 12
        Rectangle {
            objectName: "adherenceStatusIcon"
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: Theme.tint(card.tone, card.entry.taken ? 0.12 : 0.1)
            Icon {
                anchors.centerIn: parent
                name: card.entry.taken ? "check" : "close"
                size: 22
                color: card.tone
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "adherenceMedication"
                Layout.fillWidth: true
                text: card.entry.medicationName
                color: Theme.darkText
                font.pixelSize: Theme.fontBody
                font.bold: true
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "adherenceDate"
                Layout.fillWidth: true
                text: card.entry.recordedDate
                color: Theme.secondaryText
                font.pixelSize: Theme.fontCaption
                horizontalAlignment: Text.AlignLeft
            }
        }
        Rectangle {
            Layout.maximumWidth: card.width * 0.4
            implicitWidth: statusLabel.implicitWidth + 20
            implicitHeight: statusLabel.implicitHeight + 8
            radius: 8
            color: Theme.tint(card.tone, card.entry.taken ? 0.12 : 0.1)
            Label {
                id: statusLabel
                objectName: "adherenceStatus"
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: card.entry.statusLabel
                color: card.tone
                font.pixelSize: Theme.fontCaption
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }
}
