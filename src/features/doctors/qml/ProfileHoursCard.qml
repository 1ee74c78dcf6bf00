import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The doctor's clinic, with a call button when it has a telephone, and the
// working hours; the usual evening hours when the doctor has none.
AppCard {
    id: hours
    required property var doctor
    // Asks to call the clinic.
    signal callClicked()

    ColumnLayout {
        width: parent.width
        spacing: 12
        ProfileCardTitle {
            Layout.fillWidth: true
            iconName: "schedule"
            title: qsTr("مواعيد الدوام والعيادة")
        }
        Rectangle {
            objectName: "clinicBox"
            Layout.fillWidth: true
            visible: hours.doctor.clinicName.length > 0
            implicitHeight: clinicRow.implicitHeight + 24
            radius: 12
            color: Theme.tint(Theme.primary, 0.06)
            border.color: Theme.tint(Theme.primary, 0.18)
            RowLayout {
                id: clinicRow
                anchors.fill: parent
                anchors.margins: 12
                spacing: 10
                Icon { Layout.alignment: Qt.AlignTop; name: "local_hospital"; size: 26; color: Theme.primary }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: hours.doctor.clinicName
                        color: Theme.darkText
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: hours.doctor.clinicAddress.length > 0
                        text: hours.doctor.clinicAddress
                        color: Theme.secondaryText
                        font.pixelSize: Theme.fontCaption
                        wrapMode: Text.WordWrap
                    }
                }
                RoundButton {
                    id: callButton
                    objectName: "directCallButton"
                    visible: hours.doctor.clinicPhone.length > 0
                    implicitWidth: 44
                    implicitHeight: 44
                    flat: true
                    background: Rectangle {
                        radius: 22
                        color: Theme.success
                        opacity: callButton.down ? 0.8 : 1
                        FocusRing {
                            shown: callButton.visualFocus
                            cornerRadius: 22
                        }
                    }
                    contentItem: Icon { name: "call"; size: 22; color: Theme.onPrimary }
                    focusPolicy: Qt.StrongFocus
                    onClicked: hours.callClicked()
                    ToolTip.text: qsTr("اتصال مباشر")
                    ToolTip.visible: callButton.hovered || callButton.pressed
                    ToolTip.delay: 400
                    Accessible.name: qsTr("اتصال مباشر")
                    Accessible.onPressAction: callButton.clicked()
                }
            }
        }
        Repeater {
            model: hours.doctor.schedules
            delegate: RowLayout {
                id: scheduleRow
                objectName: "scheduleRow"
                required property var modelData
                Layout.fillWidth: true
                spacing: 8
                Icon { name: "calendar_today"; size: 18; color: Theme.primary }
                Label {
                    Layout.fillWidth: true
                    text: scheduleRow.modelData.dayName
                    color: Theme.darkText
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                }
                Rectangle {
                    implicitWidth: hoursLabel.implicitWidth + 16
                    implicitHeight: hoursLabel.implicitHeight + 8
                    radius: 8
                    color: Theme.lightBackground
                    border.color: Theme.border
                    Label {
                        id: hoursLabel
                        objectName: "scheduleHours"
                        anchors.centerIn: parent
                        text: scheduleRow.modelData.startTime + " - " + scheduleRow.modelData.endTime
                        color: Theme.darkText
                        font.family: "monospace"
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                    }
                }
            }
        }
        Rectangle {
            objectName: "usualHoursBox"
            Layout.fillWidth: true
            visible: hours.doctor.schedules.length === 0
            implicitHeight: usualRow.implicitHeight + 24
            radius: 12
            color: Theme.infoBackground
            border.color: Theme.infoBorder
            RowLayout {
                id: usualRow
                anchors.fill: parent
                anchors.margins: 12
                spacing: 10
                Icon { Layout.alignment: Qt.AlignTop; name: "info"; size: 22; color: Theme.primary }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("الدوام المسائي الاعتيادي: السبت إلى الخميس من 5:00 م حتى 10:00 م")
                    color: Theme.darkText
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
