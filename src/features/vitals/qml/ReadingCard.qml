import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One reading: a check on blue, or a warning on red with the "critical
// alert" chip on a light red card when the server flagged it; the value
// line, the day, and the patient's note.
AppCard {
    id: card
    objectName: "readingCard"
    property vitalReading record
    readonly property bool critical: card.record.isCritical
    color: card.critical ? Theme.errorBackground : Theme.surface
    border.color: card.critical ? Theme.errorBorder : Theme.border
    padding: 14
    // Read as one: the value, the day, the note, and the flag in words.
    Accessible.ignored: false
    Accessible.role: Accessible.StaticText
    Accessible.name: card.record.valueLine + "، " + card.record.recordedDate
                     + (card.record.notes.length > 0 ? "، " + qsTr("ملاحظة: %1").arg(card.record.notes) : "")
                     + (card.critical ? "، " + qsTr("تنبيه حرج") : "")

    RowLayout {
        width: parent.width
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: card.critical ? Theme.alert : Theme.fixedBlue
            Icon {
                anchors.centerIn: parent
                name: card.critical ? "warning" : "check"
                size: 22
                color: Theme.onPrimary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "readingValue"
                Layout.fillWidth: true
                text: card.record.displayLine
                color: card.critical ? Theme.alert : Theme.darkText
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "readingDate"
                Layout.fillWidth: true
                text: card.record.recordedDate
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "readingNote"
                visible: card.record.notes.length > 0
                Layout.fillWidth: true
                text: qsTr("ملاحظة: %1").arg(card.record.notes)
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }
        Rectangle {
            objectName: "criticalChip"
            visible: card.critical
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: chipLabel.implicitWidth + 16
            implicitHeight: chipLabel.implicitHeight + 6
            radius: 8
            color: Theme.alert
            Label {
                id: chipLabel
                objectName: "criticalChipText"
                anchors.centerIn: parent
                text: qsTr("تنبيه حرج")
                color: Theme.onPrimary
                font.pixelSize: Theme.fontCaption
                font.bold: true
            }
        }
    }
}
