import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One prescribed medication of the day: its name and dose, how often and
// for how long, the refill from the pharmacy, and the dose buttons (which
// wait while any dose is being recorded).
AppCard {
    id: card
    objectName: "reminderCard"
    property prescriptionItem prescription
    readonly property bool recording: DoseLogger.state.running

    ColumnLayout {
        width: parent.width
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Label {
                objectName: "reminderMedicationName"
                Layout.fillWidth: true
                text: card.prescription.medicationName
                color: Theme.darkText
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            Rectangle {
                visible: card.prescription.dose.length > 0
                Layout.maximumWidth: card.width * 0.45
                implicitWidth: doseLabel.implicitWidth + 20
                implicitHeight: doseLabel.implicitHeight + 8
                radius: 8
                color: Theme.tint(Theme.primary, 0.1)
                Label {
                    id: doseLabel
                    objectName: "reminderDose"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: card.prescription.dose
                    color: Theme.primary
                    font.pixelSize: Theme.fontCaption
                    font.bold: true
                    elide: Text.ElideRight
                }
            }
        }

        Label {
            objectName: "reminderCourse"
            Layout.fillWidth: true
            text: qsTr("%1 • لمدة %2").arg(card.prescription.frequency).arg(card.prescription.duration)
            color: Theme.secondaryText
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            // Refill: the catalogue searched for the medication.
            Button {
                id: refillButton
                objectName: "refillButton"
                text: qsTr("طلب إعادة صرف")
                focusPolicy: Qt.StrongFocus
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
                font.bold: true
                Accessible.name: qsTr("طلب إعادة صرف %1").arg(card.prescription.medicationName)
                Accessible.onPressAction: refillButton.clicked()
                onClicked: ListingFilter.openSearched(card.prescription.medicationName)
                contentItem: ButtonFace {
                    text: refillButton.text
                    font: refillButton.font
                    iconName: "shopping_bag"
                    colour: Theme.orderGreen
                }
                background: Rectangle {
                    implicitHeight: 40
                    radius: 10
                    color: refillButton.down ? Theme.tint(Theme.orderGreen, 0.08) : Theme.surface
                    border.color: Theme.orderGreen
                    border.width: 1
                    FocusRing {
                        shown: refillButton.visualFocus
                        cornerRadius: 10
                    }
                }
            }

            Button {
                id: skipButton
                objectName: "skipDoseButton"
                text: qsTr("تخطي الجرعة")
                enabled: !card.recording
                flat: true
                focusPolicy: Qt.StrongFocus
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontCaption
                font.bold: true
                Accessible.name: qsTr("تخطي جرعة %1").arg(card.prescription.medicationName)
                Accessible.onPressAction: skipButton.clicked()
                onClicked: DoseLogger.skipped(card.prescription.medicationName)
                contentItem: ButtonFace {
                    text: skipButton.text
                    font: skipButton.font
                    colour: Theme.secondaryText
                    opacity: skipButton.enabled ? 1 : 0.5
                }
                background: Rectangle {
                    implicitHeight: 40
                    radius: 10
                    color: skipButton.down ? Theme.lightBackground : Theme.none
                    FocusRing {
                        shown: skipButton.visualFocus
                        cornerRadius: 10
                    }
                }
            }

            ColouredButton {
                objectName: "takenDoseButton"
                text: qsTr("تم التناول")
                iconName: "check"
                tone: Theme.accent
                radius: 10
                enabled: !card.recording
                opacity: enabled ? 1 : 0.5
                Accessible.name: qsTr("تم تناول %1").arg(card.prescription.medicationName)
                onClicked: DoseLogger.taken(card.prescription.medicationName)
            }
        }
    }
}
