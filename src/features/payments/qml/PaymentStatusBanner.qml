import QtQuick
import QtQuick.Controls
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

    implicitHeight: Math.max(lines.implicitHeight, statusIcon.height) + 28
    radius: 14
    color: Theme.tint(banner.toneColour, 0.08)
    border.color: Theme.tint(banner.toneColour, 0.45)
    border.width: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: PaymentTexts.stateLine(banner.status)
                     + (banner.rejectionText.length > 0 ? "، " + banner.rejectionText : "")
                     + (banner.referenceText.length > 0 ? "، " + banner.referenceText : "")

    // Plain anchors and a column: the banner's height follows the lines,
    // whose wrapping follows the banner's width, with no layout between
    // them to measure twice.
    Icon {
        id: statusIcon
        objectName: "paymentStatusIcon"
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.top: parent.top
        anchors.topMargin: 14
        name: banner.tone === "verified" ? "verified" : banner.tone === "rejected" ? "cancel" : "pending"
        size: 28
        color: banner.toneColour
    }
    Column {
        id: lines
        anchors.left: statusIcon.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 14
        y: 14
        spacing: 4
        Label {
            objectName: "paymentStatusLine"
            width: lines.width
            text: PaymentTexts.stateLine(banner.status)
            color: banner.toneColour
            font.pixelSize: Theme.fontBody
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
        }
        Label {
            objectName: "paymentRejectionLine"
            width: lines.width
            visible: banner.rejectionText.length > 0
            text: banner.rejectionText
            color: Theme.alert
            font.pixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
        }
        Label {
            objectName: "paymentReferenceLine"
            width: lines.width
            visible: banner.referenceText.length > 0
            text: banner.referenceText
            color: Theme.darkText
            font.pixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WrapAnywhere
        }
    }
}
