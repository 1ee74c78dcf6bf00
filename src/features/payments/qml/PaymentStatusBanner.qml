import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The state of the appointment's earlier payment: green when verified, red
// with the reason when rejected, blue while it waits for the hospital.
Rectangle {
    id: banner
    objectName: "paymentStatusBanner"
    property paymentStatus status
    readonly property string tone: banner.status.tone
    readonly property color toneColour: banner.tone === "verified" ? Theme.success
                                      : banner.tone === "rejected" ? Theme.alert : Theme.fixedBlue
    readonly property string rejectionText: PaymentTexts.rejection(banner.status)
    readonly property string referenceText: PaymentTexts.reference(banner.status)

    implicitHeight: row.implicitHeight + 28
    radius: 14
    color: Theme.tint(banner.toneColour, 0.08)
    border.color: Theme.tint(banner.toneColour, 0.45)
    border.width: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: PaymentTexts.stateLine(banner.status)
                     + (banner.rejectionText.length > 0 ? "، " + banner.rejectionText : "")
                     + (banner.referenceText.length > 0 ? "، " + banner.referenceText : "")

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 14
        spacing: 12
        Icon {
            objectName: "paymentStatusIcon"
            Layout.alignment: Qt.AlignTop
            name: banner.tone === "verified" ? "verified" : banner.tone === "rejected" ? "cancel" : "pending"
            size: 28
            color: banner.toneColour
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "paymentStatusLine"
                Layout.fillWidth: true
                text: PaymentTexts.stateLine(banner.status)
                color: banner.toneColour
                font.pixelSize: Theme.fontBody
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "paymentRejectionLine"
                Layout.fillWidth: true
                visible: banner.rejectionText.length > 0
                text: banner.rejectionText
                color: Theme.alert
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "paymentReferenceLine"
                Layout.fillWidth: true
                visible: banner.referenceText.length > 0
                text: banner.referenceText
                color: Theme.darkText
                font.pixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WrapAnywhere
            }
        }
    }
}
