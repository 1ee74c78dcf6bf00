import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The card itself, in one scrolling column: the red card with the name and
// blood group, the emergency contact with its call button, the four facts,
// and the call to the national ambulance.
Flickable {
    id: body
    objectName: "emergencyCardBody"
    property emergencyRecord record
    readonly property string patientName: App.auth.user.fullName.length > 0 ? App.auth.user.fullName
                                                                           : qsTr("المريض")
    contentHeight: column.implicitHeight + 40
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: PageScrollBar {}

    ColumnLayout {
        id: column
        y: 20
        width: Math.min(body.width - 32, 720)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14

        // The red card: who the patient is and their blood group.
        Rectangle {
            objectName: "emergencyIdentityCard"
            Layout.fillWidth: true
            implicitHeight: identity.implicitHeight + 36
            radius: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.emergencyRed }
                GradientStop { position: 1; color: Theme.emergencyRedLight }
            }
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTr("بطاقة الطوارئ الطبية الرسمية: %1، فصيلة الدم %2")
                             .arg(body.patientName).arg(body.record.bloodGroupLabel)

            ColumnLayout {
                id: identity
                anchors.fill: parent
                anchors.margins: 18
                spacing: 12
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("بطاقة الطوارئ الطبية الرسمية")
                            color: Theme.tint(Theme.onPrimary, 0.85)
                            font.pixelSize: Theme.fontCaption
                            wrapMode: Text.WordWrap
                            Accessible.ignored: true
                        }
                        Label {
                            objectName: "emergencyPatientName"
                            Layout.fillWidth: true
                            text: body.patientName
                            color: Theme.onPrimary
                            font.pixelSize: Theme.fontTitleLarge
                            font.weight: Font.ExtraBold
                            wrapMode: Text.WordWrap
                            Accessible.ignored: true
                        }
                    }
                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: Math.max(84, bloodColumn.implicitWidth + 20)
                        implicitHeight: bloodColumn.implicitHeight + 16
                        radius: 14
                        color: Theme.surface
                        ColumnLayout {
                            id: bloodColumn
                            anchors.centerIn: parent
                            spacing: 0
                            Label {
                                Layout.alignment: Qt.AlignHCenter
                                text: qsTr("فصيلة الدم")
                                color: Theme.secondaryText
                                font.pixelSize: Theme.fontTiny
                                Accessible.ignored: true
                            }
                            Label {
                                objectName: "emergencyBloodGroup"
                                Layout.alignment: Qt.AlignHCenter
                                text: "\u2066" + body.record.bloodGroup + "\u2069"
                                color: Theme.emergencyRed
                                font.pixelSize: Theme.fontHeadline
                                font.weight: Font.ExtraBold
                                Accessible.ignored: true
                            }
                        }
                    }
                }
                Rectangle {
                    objectName: "organDonorChip"
                    visible: body.record.isOrganDonor
                    Layout.alignment: Qt.AlignLeft
                    implicitWidth: donorRow.implicitWidth + 20
                    implicitHeight: donorRow.implicitHeight + 8
                    radius: height / 2
                    color: Theme.tint(Theme.onPrimary, 0.2)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: donorLabel.text
                    RowLayout {
                        id: donorRow
                        anchors.centerIn: parent
                        spacing: 6
                        Icon { name: "favorite"; size: 16; color: Theme.onPrimary }
                        Label {
                            id: donorLabel
                            text: qsTr("متبرع بالأعضاء مسجل (Organ Donor)")
                            color: Theme.onPrimary
                            font.pixelSize: Theme.fontCaption
                            font.bold: true
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }

        // The emergency contact, with a call to them.
        Rectangle {
            objectName: "emergencyContactCard"
            visible: body.record.contactPhone.length > 0
            Layout.fillWidth: true
            implicitHeight: contactRow.implicitHeight + 28
            radius: 16
            color: Theme.errorBackground
            border.color: Theme.errorBorder
            RowLayout {
                id: contactRow
                anchors.fill: parent
                anchors.margins: 14
                spacing: 12
                Icon { name: "call"; size: 26; color: Theme.alert }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "emergencyContactTitle"
                        Layout.fillWidth: true
                        text: qsTr("جهة اتصال الطوارئ: %1 (%2)").arg(body.record.contactName).arg(body.record.contactRelation)
                        color: Theme.darkText
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        Layout.fillWidth: true
                        text: "\u2066" + body.record.contactPhone + "\u2069"
                        color: Theme.secondaryText
                        font.pixelSize: Theme.fontSmall
                        horizontalAlignment: Text.AlignLeft
                    }
                }
                ColouredButton {
                    id: callContact
                    objectName: "callContactButton"
                    text: qsTr("اتصال فوري")
                    iconName: "call"
                    tone: Theme.alert
                    Accessible.name: qsTr("اتصال فوري بـ %1").arg(body.record.contactName.length > 0
                                                                   ? body.record.contactName
                                                                   : body.record.contactPhone)
                    onClicked: Desktop.call(body.record.contactPhone)
                }
            }
        }

        EmergencyInfoCard {
            objectName: "allergiesCard"
            Layout.fillWidth: true
            title: qsTr("الحساسية الشديدة (Allergies)")
            value: body.record.severeAllergies
            emptyText: qsTr("لا توجد حساسية مسجلة")
            iconName: "warning"
            tone: Theme.orange
        }
        EmergencyInfoCard {
            objectName: "chronicCard"
            Layout.fillWidth: true
            title: qsTr("الأمراض المزمنة (Chronic Conditions)")
            value: body.record.chronicConditions
            emptyText: qsTr("سليم من الأمراض المزمنة")
            iconName: "healing"
            tone: Theme.fixedBlue
        }
        EmergencyInfoCard {
            objectName: "lifeSupportCard"
            Layout.fillWidth: true
            title: qsTr("أدوية إنقاذ الحياة اليومية")
            value: body.record.lifeSupportMeds
            emptyText: qsTr("لا توجد أدوية يومية حرجة")
            iconName: "medication"
            tone: Theme.purple
        }
        EmergencyInfoCard {
            objectName: "criticalNotesCard"
            Layout.fillWidth: true
            title: qsTr("ملاحظات للمسعفين وأطباء الطوارئ")
            value: body.record.criticalNotes
            emptyText: qsTr("لا توجد ملاحظات إضافية")
            iconName: "medical_information"
            tone: Theme.success
        }

        ColouredButton {
            objectName: "callAmbulanceButton"
            Layout.fillWidth: true
            Layout.topMargin: 6
            implicitHeight: Theme.scaled(52)
            text: qsTr("الاتصال بالإسعاف الوطني (195)")
            iconName: "emergency"
            tone: Theme.emergencyRed
            font.pixelSize: Theme.fontBody
            onClicked: Desktop.call("195")
        }
    }
}
