import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Qelora

// One doctor of the directory: picture, name, specialization, clinic,
// rating, experience and fee. The whole card and its button open the
// doctor's profile.
AbstractButton {
    id: card
    // A Doctor record of the directory list.
    property var doctor

    readonly property string clinicLine: !doctor || !doctor.hasClinicName ? ""
        : doctor.hasClinicAddress ? doctor.clinicName + " • " + doctor.clinicAddress
        : doctor.clinicName + " "

    function openProfile() { appState.router.push("/doctor/" + doctor.id) }

    objectName: "doctorCard"
    padding: 16
    hoverEnabled: true
    onClicked: openProfile()

    background: Rectangle {
        radius: 18
        color: card.down ? Theme.lightBackground : "white"
        border.color: card.hovered ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.35) : Theme.border
        border.width: 1
    }

    contentItem: ColumnLayout {
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            // The picture, as the server names it, in a circle with an
            // "available" dot; a person icon when there is none or it fails.
            Item {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 64
                implicitHeight: 64

                Rectangle {
                    id: avatarGround
                    anchors.fill: parent
                    radius: width / 2
                    color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.1)
                    border.color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.25)
                    border.width: 2
                    Icon {
                        objectName: "doctorAvatarIcon"
                        anchors.centerIn: parent
                        visible: picture.status !== Image.Ready
                        name: "person"
                        size: 36
                        color: Theme.primary
                    }
                }
                Image {
                    id: picture
                    objectName: "doctorPicture"
                    anchors.fill: parent
                    anchors.margins: 2
                    // Only an address with a scheme can name a picture here;
                    // a bare server path stays unloaded (the icon shows).
                    source: card.doctor && /^[A-Za-z][A-Za-z0-9+.-]*:/.test(card.doctor.profilePicture)
                            ? card.doctor.profilePicture : ""
                    sourceSize: Qt.size(128, 128)
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    visible: false
                }
                OpacityMask {
                    anchors.fill: picture
                    source: picture
                    visible: picture.status === Image.Ready
                    maskSource: Rectangle {
                        width: picture.width
                        height: picture.height
                        radius: width / 2
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    anchors.margins: 2
                    width: 14
                    height: 14
                    radius: 7
                    color: Theme.success
                    border.color: "white"
                    border.width: 2
                }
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
                        text: "د. " + (card.doctor ? appState.directory.displayName(card.doctor) : "")
                        color: Theme.darkText
                        font.pixelSize: 16
                        font.weight: Font.ExtraBold
                        elide: Text.ElideRight
                    }
                    Rectangle {
                        implicitWidth: verifiedRow.implicitWidth + 12
                        implicitHeight: 22
                        radius: 11
                        color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.1)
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
                                font.pixelSize: 11
                                font.bold: true
                            }
                        }
                    }
                }
                Label {
                    objectName: "doctorSpecialization"
                    Layout.fillWidth: true
                    text: card.doctor ? card.doctor.specialization : ""
                    color: Theme.primary
                    font.pixelSize: 13
                    font.bold: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: card.clinicLine.length > 0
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
                        text: card.clinicLine
                        color: Theme.secondaryText
                        font.pixelSize: 12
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

            Rectangle {
                implicitWidth: ratingRow.implicitWidth + 16
                implicitHeight: 28
                radius: 14
                color: "#FFF8E1"
                Row {
                    id: ratingRow
                    anchors.centerIn: parent
                    spacing: 4
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "star"
                        size: 16
                        color: "#FFB300"
                    }
                    Label {
                        objectName: "doctorRating"
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.doctor ? Format.decimal(card.doctor.rating) : ""
                        color: "#8D6E00"
                        font.pixelSize: 12
                        font.bold: true
                    }
                }
            }
            Rectangle {
                implicitWidth: experienceLabel.implicitWidth + 16
                implicitHeight: 28
                radius: 14
                color: Theme.lightBackground
                border.color: Theme.border
                Label {
                    id: experienceLabel
                    objectName: "doctorExperience"
                    anchors.centerIn: parent
                    text: qsTr("خبرة +%1 سنوات").arg(card.doctor ? card.doctor.experienceYears : 0)
                    color: Theme.darkText
                    font.pixelSize: 12
                    font.bold: true
                }
            }
            Rectangle {
                visible: card.doctor && card.doctor.consultationFee > 0
                implicitWidth: feeLabel.implicitWidth + 16
                implicitHeight: 28
                radius: 14
                color: Qt.rgba(Theme.success.r, Theme.success.g, Theme.success.b, 0.1)
                Label {
                    id: feeLabel
                    objectName: "doctorFee"
                    anchors.centerIn: parent
                    text: card.doctor ? Format.whole(card.doctor.consultationFee) + " YER" : ""
                    color: "#00875F"
                    font.pixelSize: 12
                    font.bold: true
                }
            }
        }

        Button {
            id: profileButton
            objectName: "doctorProfileButton"
            Layout.fillWidth: true
            implicitHeight: 42
            text: qsTr("الملف الطبي")
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
            onClicked: card.openProfile()
            contentItem: Label {
                text: profileButton.text
                font: profileButton.font
                color: Theme.primary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 12
                color: profileButton.down ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.16)
                                          : Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.08)
            }
        }
    }
}
