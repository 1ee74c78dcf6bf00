import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The band at the top of a doctor's profile: the picture, the name, the
// specialty, the clinic and three figures (rating, experience, fee) on the
// clinic's gradient.
Rectangle {
    id: band
    // The doctor's record and the name shown after "د. ".
    required property var doctor
    required property string name

    // A value above its caption, in a light rounded tile.
    component StatTile: Rectangle {
        id: tile
        property string value
        property string caption
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: tileColumn.implicitHeight + 20
        radius: 14
        color: Theme.tint(Theme.onPrimary, 0.16)
        border.color: Theme.tint(Theme.onPrimary, 0.25)
        Accessible.role: Accessible.StaticText
        Accessible.name: tile.caption + ": " + tile.value
        ColumnLayout {
            id: tileColumn
            anchors.centerIn: parent
            width: parent.width - 12
            spacing: 0
            Label {
                objectName: "statValue"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: tile.value
                color: Theme.onPrimary
                font.pixelSize: Theme.fontSubtitle
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: tile.caption
                color: Theme.tint(Theme.onPrimary, 0.85)
                font.pixelSize: Theme.fontCaption
                elide: Text.ElideRight
            }
        }
    }

    implicitHeight: headerColumn.implicitHeight + 40
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.primary }
        GradientStop { position: 1; color: Theme.accent }
    }

    ColumnLayout {
        id: headerColumn
        width: Math.min(band.width - 32, 860)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        spacing: 10

        // The picture: a spinner while it loads, a person when there is
        // none or it fails.
        Rectangle {
            objectName: "doctorAvatar"
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("صورة د. %1").arg(band.name)
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 88
            implicitHeight: 88
            radius: 44
            color: Theme.surface
            border.color: Theme.tint(Theme.onPrimary, 0.6)
            border.width: 3

            Image {
                id: picture
                objectName: "avatarImage"
                anchors.fill: parent
                anchors.margins: 3
                source: App.mediaUrl(band.doctor.profilePicture)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                cache: true
                visible: false
            }
            CircleMask {
                anchors.fill: picture
                source: picture
                visible: picture.status === Image.Ready
            }
            BusyIndicator {
                anchors.centerIn: parent
                width: 36
                height: 36
                visible: picture.status === Image.Loading
                running: visible
            }
            Icon {
                objectName: "avatarPlaceholder"
                anchors.centerIn: parent
                visible: picture.status === Image.Null || picture.status === Image.Error
                name: "person"
                size: 52
                color: Theme.primary
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.maximumWidth: headerColumn.width
            spacing: 6
            Label {
                objectName: "doctorName"
                Layout.maximumWidth: headerColumn.width - 30
                text: qsTr("د. ") + band.name
                color: Theme.onPrimary
                font.pixelSize: Theme.fontTitleLarge
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
            Icon { name: "verified"; size: 22; color: Theme.onPrimary; decorative: false; description: qsTr("طبيب موثق") }
        }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: Math.min(specialtyLabel.implicitWidth + 28, headerColumn.width)
            implicitHeight: specialtyLabel.implicitHeight + 8
            radius: height / 2
            color: Theme.tint(Theme.onPrimary, 0.2)
            Label {
                id: specialtyLabel
                objectName: "specialtyChip"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, headerColumn.width - 28)
                text: DoctorDirectory.titleOf(band.doctor.specialization)
                color: Theme.onPrimary
                font.pixelSize: Theme.fontSmall
                font.bold: true
                elide: Text.ElideRight
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.maximumWidth: headerColumn.width
            visible: band.doctor.clinicName.length > 0
            spacing: 4
            Icon { name: "location_on"; size: 18; color: Theme.tint(Theme.onPrimary, 0.9) }
            Label {
                Layout.maximumWidth: headerColumn.width - 24
                text: band.doctor.clinicName
                color: Theme.tint(Theme.onPrimary, 0.9)
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideRight
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 10
            StatTile {
                objectName: "ratingTile"
                value: Format.decimal(band.doctor.rating) + " ★"
                caption: qsTr("التقييم")
            }
            StatTile {
                objectName: "experienceTile"
                value: "+" + band.doctor.experienceYears + qsTr(" سنة")
                caption: qsTr("الخبرة")
            }
            StatTile {
                objectName: "feeTile"
                value: Format.whole(band.doctor.consultationFee) + " YER"
                caption: qsTr("رسوم الكشف")
            }
        }
    }
}
