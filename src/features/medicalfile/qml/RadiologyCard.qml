import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One radiology report: the examination, the radiologist's notes (or the
// imaging kind without them), and the report's PDF when there is one.
AppCard {
    id: card
    objectName: "radiologyCard"
    property radiologyReport record

    RowLayout {
        width: parent.width
        spacing: 10
        Icon {
            Layout.alignment: Qt.AlignTop
            name: "medical_services"
            size: 28
            color: Theme.primary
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
                text: card.record.subtitle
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
            contentItem: Icon { name: "picture_as_pdf"; size: 24; color: Theme.alert }
            onClicked: MedicalFileSource.openReportFile(card.record.reportFileUrl)
            FocusRing {
                shown: pdfButton.visualFocus
                cornerRadius: width / 2
                offset: -2
            }
        }
    }
}
