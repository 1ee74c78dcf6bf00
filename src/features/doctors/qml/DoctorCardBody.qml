import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The face of a directory card: picture, name, specialization, clinic, the
// rating, experience and fee, and the profile button.
ColumnLayout {
    id: body
    // A Doctor record of the directory list.
    required property var record
    // The name after "د. ".
    required property string name
    // The profile button was pressed.
    signal profileClicked()

    readonly property string clinicLine: !body.record.hasClinicName ? ""
        : body.record.hasClinicAddress ? body.record.clinicName + " • " + body.record.clinicAddress
        : body.record.clinicName + " "

    // A rounded figure under the name.
    component Pill: Rectangle {
        id: pill
        property alias text: pillLabel.text
        property alias textName: pillLabel.objectName
        property alias textColour: pillLabel.color
        property string iconName
        implicitWidth: pillRow.implicitWidth + 16
        implicitHeight: Theme.scaled(28)
        radius: 14
        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 4
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: pill.iconName.length > 0
                name: pill.iconName
                size: 16
                color: Theme.darkAmber
            }
            Label {
                id: pillLabel
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.darkText
                font.pixelSize: Theme.fontCaption
                font.bold: true
            }
        }
    }

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        spacing: 14

        DoctorPicture {
            Layout.alignment: Qt.AlignTop
            source: body.record.profilePicture
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Label {
                    objectName: "doctorName"
                    Layout.fillWidth: true
                    // Layouts round widths down; a fraction short, the name would elide.
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: body.name
                    color: Theme.darkText
                    font.pixelSize: Theme.fontSubtitle
                    font.weight: Font.ExtraBold
                    elide: Text.ElideRight
                }
                Rectangle {
                    implicitWidth: verifiedRow.implicitWidth + 12
                    implicitHeight: Theme.scaled(22)
                    radius: 11
                    color: Theme.tint(Theme.primary, 0.1)
                    Row {
                        id: verifiedRow
                        anchors.centerIn: parent
                        spacing: 3
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "verified"
                            size: 14
                            color: Theme.primary
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("موثق")
                            color: Theme.primary
                            font.pixelSize: Theme.fontTiny
                            font.bold: true
                        }
                    }
                }
            }
            Label {
                objectName: "doctorSpecialization"
                Layout.fillWidth: true
                text: body.record.specialization
                color: Theme.primary
                font.pixelSize: Theme.fontSmall
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                visible: body.clinicLine.length > 0
                spacing: 4
                Icon {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 2
                    name: "location_on"
                    size: 16
                    color: Theme.secondaryText
                }
                Label {
                    objectName: "doctorClinic"
                    Layout.fillWidth: true
                    text: body.clinicLine
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontCaption
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        Pill {
            color: Theme.amberBackground
            textName: "doctorRating"
            text: Format.decimal(body.record.rating)
            textColour: Theme.amberText
            iconName: "star"
        }
        Pill {
            color: Theme.lightBackground
            border.color: Theme.border
            textName: "doctorExperience"
            text: qsTr("خبرة +%1 سنوات").arg(body.record.experienceYears)
        }
        Pill {
            visible: body.record.consultationFee > 0
            color: Theme.tint(Theme.success, 0.1)
            textName: "doctorFee"
            text: Format.whole(body.record.consultationFee) + " YER"
            textColour: Theme.darkGreen
        }
    }

    Button {
        id: profileButton
        objectName: "doctorProfileButton"
        Layout.fillWidth: true
        implicitHeight: Theme.scaled(42)
        text: qsTr("الملف الطبي")
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
        onClicked: body.profileClicked()
        Accessible.name: qsTr("الملف الطبي") + " " + body.name
        Accessible.onPressAction: profileButton.clicked()
        contentItem: Label {
            text: profileButton.text
            font: profileButton.font
            color: Theme.primary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 12
            color: Theme.tint(Theme.primary, profileButton.down ? 0.16 : 0.08)
            FocusRing {
                shown: profileButton.visualFocus
                cornerRadius: 12
            }
        }
    }
}
