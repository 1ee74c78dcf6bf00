import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One appointment of the patient: the doctor, the status badge, the date and
// the time. An upcoming appointment also offers paying the fee, cancelling
// and joining its video visit. A screen reader reads the card as a group
// named after the doctor, the status (shown in colour too) and the date.
AppCard {
    id: card
    // The appointment shown.
    required property appointment record
    // Shows the divider and the actions (the upcoming list only).
    property bool actionable: false
    // The patient asked to cancel this appointment; the screen confirms.
    signal cancelRequested()

    readonly property color badgeColour: {
        switch (card.record.statusColour) {
        case "secondary": return Theme.accent
        case "danger": return Theme.alert
        default: return Theme.primary
        }
    }

    implicitHeight: content.implicitHeight + 2 * card.padding
    name: qsTr("موعد مع د. %1").arg(card.record.doctorName)
    description: qsTr("الحالة: %1، التاريخ %2، الساعة %3").arg(card.record.statusBadge).arg(card.record.date).arg(card.record.time)

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Label {
                objectName: "doctorLabel"
                Layout.fillWidth: true
                text: qsTr("د. ") + card.record.doctorName
                color: Theme.darkText
                font.pixelSize: Theme.fontSubtitle
                font.bold: true
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            Rectangle {
                objectName: "statusBadge"
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("الحالة: %1").arg(badgeLabel.text)
                readonly property string text: badgeLabel.text
                readonly property color textColour: badgeLabel.color
                implicitWidth: badgeLabel.implicitWidth + 20
                implicitHeight: badgeLabel.implicitHeight + 6
                radius: 8
                color: Theme.tint(card.badgeColour, card.record.status === "completed" ? 0.12 : 0.10)
                Label {
                    id: badgeLabel
                    anchors.centerIn: parent
                    text: card.record.statusBadge
                    color: card.badgeColour
                    font.pixelSize: Theme.fontCaption
                    font.bold: true
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Icon { name: "calendar_today"; size: 16; color: Theme.secondaryText }
            Label {
                objectName: "dateLabel"
                text: card.record.date
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
            }
            Item { implicitWidth: 14 }
            Icon { name: "access_time"; size: 16; color: Theme.secondaryText }
            Label {
                objectName: "timeLabel"
                text: card.record.time
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
            }
            Item { Layout.fillWidth: true }
        }

        Rectangle {
            visible: card.actionable
            Layout.fillWidth: true
            Layout.topMargin: 2
            implicitHeight: 1
            color: Theme.border
        }

        RowLayout {
            visible: card.actionable
            Layout.fillWidth: true
            spacing: 8

            Button {
                id: payButton
                objectName: "payButton"
                Layout.fillWidth: true
                // Two lines of its label under enlarged text.
                implicitHeight: Math.max(Theme.scaled(42), payButton.implicitContentHeight + 16)
                font.pixelSize: Theme.fontSmall
                font.bold: true
                text: qsTr("سداد الرسوم / السند")
                Accessible.name: payButton.text
                Accessible.onPressAction: payButton.clicked()
                onClicked: App.router.push("/payment/" + card.record.id
                                           + "?doctor=" + encodeURIComponent(card.record.doctorName)
                                           + "&fee=" + Format.decimal(card.record.feesCollected))
                background: Rectangle {
                    radius: 10
                    color: Theme.primary
                    opacity: payButton.down ? 0.85 : 1
                    FocusRing {
                        shown: payButton.visualFocus
                        cornerRadius: 10
                    }
                }
                contentItem: RowLayout {
                    spacing: 6
                    Item { Layout.fillWidth: true }
                    Icon { name: "payment"; size: 18; color: Theme.onPrimary }
                    Label {
                        text: payButton.text
                        font: payButton.font
                        color: Theme.onPrimary
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        Layout.maximumWidth: payButton.availableWidth - 24
                    }
                    Item { Layout.fillWidth: true }
                }
            }

            Button {
                id: cancelButton
                objectName: "cancelButton"
                implicitHeight: Theme.scaled(42)
                leftPadding: 18
                rightPadding: 18
                font.pixelSize: Theme.fontSmall
                font.bold: true
                text: qsTr("إلغاء")
                Accessible.name: qsTr("إلغاء الموعد")
                Accessible.onPressAction: cancelButton.clicked()
                onClicked: card.cancelRequested()
                background: Rectangle {
                    radius: 10
                    color: cancelButton.down ? Theme.tint(Theme.alert, 0.08) : Theme.none
                    border.color: Theme.alert
                    border.width: 1.2
                    FocusRing {
                        shown: cancelButton.visualFocus
                        cornerRadius: 10
                    }
                }
                contentItem: Label {
                    text: cancelButton.text
                    font: cancelButton.font
                    color: Theme.alert
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            ToolButton {
                id: videoButton
                objectName: "videoButton"
                implicitWidth: 42
                implicitHeight: Theme.scaled(42)
                onClicked: App.router.push("/telemedicine/" + card.record.id)
                ToolTip.text: qsTr("العيادة الافتراضية")
                ToolTip.visible: videoButton.hovered || videoButton.pressed
                ToolTip.delay: 400
                Accessible.name: videoButton.ToolTip.text
                Accessible.onPressAction: videoButton.clicked()
                focusPolicy: Qt.StrongFocus
                background: Rectangle {
                    radius: 10
                    color: Theme.tint(Theme.primary, videoButton.down ? 0.2 : 0.1)
                    FocusRing {
                        shown: videoButton.visualFocus
                        cornerRadius: 10
                    }
                }
                contentItem: Icon { name: "videocam"; size: 22; color: Theme.primary }
            }
        }
    }
}
