import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One dose of the schedule: the status's icon and colours (given, missed or
// scheduled), the vaccine's name, the dose and the vaccine's own name, the
// date and place once given, and the status in words.
AppCard {
    id: card
    objectName: "vaccineCard"
    property vaccinationEntry entry
    readonly property string kind: card.entry.statusKind
    readonly property color colour: card.kind === "administered" ? Theme.orderGreen
                                    : card.kind === "missed" ? Theme.alert : Theme.fixedBlue
    readonly property color ground: card.kind === "administered" ? Theme.tint(Theme.success, 0.12)
                                    : card.kind === "missed" ? Theme.tint(Theme.alert, 0.1)
                                                             : Theme.tint(Theme.fixedBlue, 0.08)

    RowLayout {
        width: parent.width
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 44
            implicitHeight: 44
            radius: 22
            color: card.ground
            Icon {
                objectName: "vaccineStatusIcon"
                anchors.centerIn: parent
                name: card.kind === "administered" ? "check_circle" : card.kind === "missed" ? "warning" : "schedule"
                size: 24
                color: card.colour
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "vaccineName"
                Layout.fillWidth: true
                text: card.entry.displayName
                color: Theme.darkText
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "vaccineSubtitle"
                Layout.fillWidth: true
                text: card.entry.subtitle
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "vaccineDateLine"
                Layout.fillWidth: true
                visible: card.entry.dateLine.length > 0
                text: card.entry.shownDateLine
                color: Theme.orderGreen
                font.pixelSize: Theme.fontCaption
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }
        Rectangle {
            objectName: "vaccineStatusChip"
            readonly property string kind: card.kind
            Layout.alignment: Qt.AlignVCenter
            Layout.maximumWidth: card.width * 0.35
            implicitWidth: statusLabel.implicitWidth + 20
            implicitHeight: statusLabel.implicitHeight + 8
            radius: height / 2
            color: card.ground
            Label {
                id: statusLabel
                objectName: "vaccineStatusLabel"
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: card.entry.statusLabel
                color: card.colour
                font.pixelSize: Theme.fontCaption
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }
}
