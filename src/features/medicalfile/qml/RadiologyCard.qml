import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One radiology report: the examination, the radiologist's notes (or the
// imaging kind without them), and the report's PDF when there is one. Plain
// (a dependant's file): a scanner, the name, the imaging kind, and a blue
// document button for the report.
AppCard {
    id: card
    objectName: "radiologyCard"
    property radiologyReport record
    property bool plain: false

    RowLayout {
        width: parent.width
        spacing: 10
        Icon {
            Layout.alignment: Qt.AlignTop
            name: card.plain ? "document_scanner" : "medical_services"
            size: 28
            color: card.plain ? Theme.darkAmber : Theme.primary
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "radiologyServiceName"
                Layout.fillWidth: true
                text: card.record.serviceName
                color: Theme.darkText
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "radiologySubtitle"
                Layout.fillWidth: true
                text: card.plain ? card.record.modality : card.record.subtitle
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }
        ToolButton {
            id: pdfButton
            objectName: "radiologyReportButton"
            visible: card.record.hasReportFile
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 44
            implicitHeight: 44
            focusPolicy: Qt.StrongFocus
            Accessible.name: qsTr("عرض تقرير %1 PDF").arg(card.record.serviceName)
            Accessible.onPressAction: pdfButton.clicked()
            ToolTip.text: qsTr("عرض التقرير PDF")
            ToolTip.visible: pdfButton.hovered
            ToolTip.delay: 400
            contentItem: Icon { name: card.plain ? "description" : "picture_as_pdf"; size: 24; color: card.plain ? Theme.fixedBlue : Theme.alert }
            onClicked: MedicalFileSource.openReportFile(card.record.reportFileUrl)
            FocusRing {
                shown: pdfButton.visualFocus
                cornerRadius: width / 2
                offset: -2
            }
        }
    }
}
