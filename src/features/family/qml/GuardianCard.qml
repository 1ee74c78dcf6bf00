import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The guardian's own card at the head of the vault: the signed-in profile's
// name and phone, outlined in the clinic's colour, with the "main" chip.
AppCard {
    id: card
    objectName: "guardianCard"
    border.color: Theme.primary
    border.width: 2
    readonly property string fullName: App.auth.user.fullName
    readonly property string phone: App.auth.user.phone

    RowLayout {
        width: parent.width
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 48
            implicitHeight: 48
            radius: 24
            color: Theme.tint(Theme.primary, 0.1)
            Icon {
                anchors.centerIn: parent
                name: "shield"
                size: 26
                color: Theme.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "guardianName"
                Layout.fillWidth: true
                text: card.fullName.length > 0 ? card.fullName : qsTr("رب الأسرة")
                color: Theme.darkText
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "guardianLine"
                Layout.fillWidth: true
                text: qsTr("الحساب الرئيسي (ولي الأمر) • %1").arg(card.phone)
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }
        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: chipLabel.implicitWidth + 20
            implicitHeight: chipLabel.implicitHeight + 8
            radius: height / 2
            color: Theme.primary
            Label {
                id: chipLabel
                anchors.centerIn: parent
                text: qsTr("الرئيسي")
                color: Theme.onPrimary
                font.pixelSize: Theme.fontCaption
                font.bold: true
            }
        }
    }
}
