import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// One appointment of the patient: the doctor, the status badge, the date and
// the time. An upcoming appointment also offers paying the fee, cancelling
// and joining its video visit.
AppCard {
    id: card
    // The Appointment gadget shown.
    property var appointment
    // Shows the divider and the actions (the upcoming list only).
    property bool actionable: false
    // The patient asked to cancel this appointment; the screen confirms.
    signal cancelRequested()

    readonly property color badgeColour: {
        switch (appointment ? appointment.statusColour : "") {
        case "secondary": return Theme.accent
        case "danger": return Theme.alert
        default: return Theme.primary
        }
    }
    readonly property string doctorTitle: qsTr("د. ") + (appointment ? appointment.doctorName : "")

    implicitHeight: content.implicitHeight + 2 * padding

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
                text: card.doctorTitle
                color: Theme.darkText
                font.pixelSize: 16
                font.bold: true
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            Rectangle {
                objectName: "statusBadge"
                readonly property string text: badgeLabel.text
                readonly property color textColour: badgeLabel.color
                implicitWidth: badgeLabel.implicitWidth + 20
                implicitHeight: badgeLabel.implicitHeight + 6
                radius: 8
                color: Qt.rgba(card.badgeColour.r, card.badgeColour.g, card.badgeColour.b,
                               card.appointment && card.appointment.status === "completed" ? 0.12 : 0.10)
                Label {
                    id: badgeLabel
                    anchors.centerIn: parent
                    text: card.appointment ? card.appointment.statusBadge : ""
                    color: card.badgeColour
                    font.pixelSize: 12
                    font.bold: true
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Icon {
                name: "calendar_today"
                size: 16
                color: Theme.secondaryText
            }
            Label {
                objectName: "dateLabel"
                text: card.appointment ? card.appointment.date : ""
                color: Theme.secondaryText
                font.pixelSize: 13
            }
            Item { implicitWidth: 14 }
            Icon {
                name: "access_time"
                size: 16
                color: Theme.secondaryText
            }
            Label {
                objectName: "timeLabel"
                text: card.appointment ? card.appointment.time : ""
                color: Theme.secondaryText
                font.pixelSize: 13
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
                implicitHeight: 42
                font.pixelSize: 13
                font.bold: true
                text: qsTr("سداد الرسوم / السند")
                onClicked: appState.router.push("/payment/" + card.appointment.id
                                                + "?doctor=" + encodeURIComponent(card.appointment.doctorName)
                                                + "&fee=" + Format.decimal(card.appointment.feesCollected))
                background: Rectangle {
                    radius: 10
                    color: Theme.primary
                    opacity: payButton.down ? 0.85 : 1
                }
                contentItem: RowLayout {
                    spacing: 6
                    Item { Layout.fillWidth: true }
                    Icon {
                        name: "payment"
                        size: 18
                        color: "white"
                    }
                    Label {
                        text: payButton.text
                        font: payButton.font
                        color: "white"
                        elide: Text.ElideRight
                        Layout.maximumWidth: payButton.availableWidth - 24
                    }
                    Item { Layout.fillWidth: true }
                }
            }

            Button {
                id: cancelButton
                objectName: "cancelButton"
                implicitHeight: 42
                leftPadding: 18
                rightPadding: 18
                font.pixelSize: 13
                font.bold: true
                text: qsTr("إلغاء")
                onClicked: card.cancelRequested()
                background: Rectangle {
                    radius: 10
                    color: cancelButton.down ? Qt.rgba(0.88, 0.11, 0.28, 0.08) : "transparent"
                    border.color: Theme.alert
                    border.width: 1.2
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
                implicitHeight: 42
                onClicked: appState.router.push("/telemedicine/" + card.appointment.id)
                ToolTip.text: qsTr("العيادة الافتراضية")
                ToolTip.visible: hovered || pressed
                ToolTip.delay: 400
                Accessible.name: ToolTip.text
                background: Rectangle {
                    radius: 10
                    color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, videoButton.down ? 0.2 : 0.1)
                }
                contentItem: Icon {
                    name: "videocam"
                    size: 22
                    color: Theme.primary
                }
            }
        }
    }
}
