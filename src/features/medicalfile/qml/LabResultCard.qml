import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One lab result: the test's name and the reading's chip (its tier in
// words, an icon and the tier's colours), the recorded result, the reading's
// explanation and advice, and the report's PDF when there is one. Plain (a
// dependant's file): a flask, the name, the result, and the PDF button, with
// no reading.
AppCard {
    id: card
    objectName: "labResultCard"
    property labResult record
    property bool plain: false

    // A hidden layout takes no height: the card measures its children.
    RowLayout {
        visible: card.plain
        width: parent.width
        height: card.plain ? implicitHeight : 0
        spacing: 12
        Icon {
            Layout.alignment: Qt.AlignTop
            name: "science"
            size: 28
            color: Theme.purple
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "plainLabName"
                Layout.fillWidth: true
                text: card.record.serviceName
                color: Theme.darkText
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "plainLabResult"
                Layout.fillWidth: true
                text: qsTr("النتيجة: %1").arg(card.record.resultValue)
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }
        ReportIconButton {
            objectName: "plainLabReportButton"
            visible: card.record.hasReportFile
            iconName: "picture_as_pdf"
            name: qsTr("عرض تقرير %1 PDF").arg(card.record.serviceName)
            onClicked: MedicalFileSource.openReportFile(card.record.reportFileUrl)
        }
    }
    readonly property labInterpretation reading: card.record.interpretation
    readonly property color chipText: card.reading.chipColour(Theme.accent)

    ColumnLayout {
        visible: !card.plain
        width: parent.width
        height: card.plain ? 0 : implicitHeight
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: "labServiceName"
                Layout.fillWidth: true
                text: card.record.serviceName
                color: Theme.darkText
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Rectangle {
                objectName: "labTierChip"
                readonly property string tier: card.reading.tierName
                Layout.alignment: Qt.AlignTop
                Layout.maximumWidth: card.width * 0.55
                implicitWidth: chipRow.implicitWidth + 20
                implicitHeight: chipRow.implicitHeight + 10
                radius: height / 2
                color: card.reading.chipBackground(Theme.accent)
                RowLayout {
                    id: chipRow
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    anchors.topMargin: 5
                    anchors.bottomMargin: 5
                    spacing: 4
                    Icon {
                        name: card.reading.icon
                        size: 16
                        color: card.chipText
                    }
                    Label {
                        objectName: "labHeadline"
                        Layout.fillWidth: true
                        text: card.reading.headline
                        color: card.chipText
                        font.pixelSize: Theme.fontCaption
                        font.bold: true
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }
        }

        Label {
            objectName: "labResultValue"
            Layout.fillWidth: true
            text: qsTr("النتيجة المسجلة: %1").arg(card.record.resultValue)
            color: Theme.primary
            font.pixelSize: Theme.fontBody
            font.bold: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: readingColumn.implicitHeight + 20
            radius: 10
            color: Theme.background
            ColumnLayout {
                id: readingColumn
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6
                Label {
                    objectName: "labExplanation"
                    Layout.fillWidth: true
                    text: card.reading.explanation
                    color: Theme.darkText
                    font.pixelSize: Theme.fontSmall
                    lineHeight: 1.4
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    objectName: "labAdvice"
                    Layout.fillWidth: true
                    text: qsTr("💡 إرشاد المريض: %1").arg(card.reading.advice)
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontCaption
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }

        PdfTextButton {
            objectName: "labReportButton"
            visible: card.record.hasReportFile
            onClicked: MedicalFileSource.openReportFile(card.record.reportFileUrl)
        }
    }
}
