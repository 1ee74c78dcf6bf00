import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One prescribed medication: its name and dose, how often and how long,
// and the button that opens the marketplace searched for it. Plain (a
// dependant's file): a medication icon, the name and one line with the dose,
// how often and how long.
AppCard {
    id: card
    objectName: "prescriptionCard"
    property prescriptionItem record
    property bool plain: false

    // A hidden layout takes no height: the card measures its children.
    RowLayout {
        visible: card.plain
        width: parent.width
        height: card.plain ? implicitHeight : 0
        spacing: 12
        Icon {
            Layout.alignment: Qt.AlignTop
            name: "medication"
            size: 28
            color: Theme.success
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "plainMedicationName"
                Layout.fillWidth: true
                text: card.record.medicationName
                color: Theme.darkText
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "plainMedicationLine"
                Layout.fillWidth: true
                text: qsTr("%1 • %2 • لمدة %3").arg(card.record.dose).arg(card.record.frequency).arg(card.record.duration)
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    ColumnLayout {
        visible: !card.plain
        width: parent.width
        height: card.plain ? 0 : implicitHeight
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: "medicationName"
                Layout.fillWidth: true
                text: card.record.medicationName
                color: Theme.darkText
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Rectangle {
                visible: card.record.dose.length > 0
                Layout.alignment: Qt.AlignTop
                Layout.maximumWidth: card.width * 0.45
                implicitWidth: doseLabel.implicitWidth + 20
                implicitHeight: doseLabel.implicitHeight + 8
                radius: 8
                color: Theme.tint(Theme.primary, 0.1)
                Label {
                    id: doseLabel
                    objectName: "medicationDose"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: card.record.dose
                    color: Theme.primary
                    font.pixelSize: Theme.fontCaption
                    font.bold: true
                    elide: Text.ElideRight
                }
            }
        }

        Label {
            objectName: "medicationSchedule"
            Layout.fillWidth: true
            text: card.record.scheduleLine
            color: Theme.secondaryText
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8
            Label {
                height: orderButton.height
                verticalAlignment: Text.AlignVCenter
                text: qsTr("صرف الدواء وتوصيله:")
                color: Theme.darkText
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
            Button {
                id: orderButton
                objectName: "orderMedicationButton"
                text: qsTr("اطلب الدواء الآن (توصيل فوري)")
                focusPolicy: Qt.StrongFocus
                Accessible.name: qsTr("اطلب %1 الآن (توصيل فوري)").arg(card.record.medicationName)
                Accessible.onPressAction: orderButton.clicked()
                onClicked: ListingFilter.openSearched(card.record.medicationName)
                contentItem: RowLayout {
                    spacing: 6
                    Icon {
                        name: "local_shipping"
                        size: 18
                        color: Theme.onPrimary
                    }
                    Label {
                        text: orderButton.text
                        color: Theme.onPrimary
                        font.pixelSize: Theme.fontCaption
                        font.bold: true
                    }
                }
                background: Rectangle {
                    radius: 10
                    color: Theme.orderGreen
                    opacity: orderButton.down ? 0.85 : 1
                    FocusRing {
                        shown: orderButton.visualFocus
                        cornerRadius: 10
                    }
                }
            }
        }
    }
}
