import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One family member: a circle with the gender's icon, the name, the
// relation and age, and the button that opens the member's medical file.
AppCard {
    id: card
    objectName: "familyMemberCard"
    property familyMember member
    readonly property color mark: card.member.female ? Theme.female : Theme.male

    RowLayout {
        width: parent.width
        spacing: 12
        Rectangle {
            objectName: "memberGenderMark"
            readonly property bool female: card.member.female
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 48
            implicitHeight: 48
            radius: 24
            color: Theme.tint(card.mark, 0.1)
            Icon {
                anchors.centerIn: parent
                name: card.member.female ? "female" : "male"
                size: 26
                color: card.mark
                decorative: false
                description: card.member.female ? qsTr("أنثى") : qsTr("ذكر")
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "memberName"
                Layout.fillWidth: true
                text: card.member.fullName
                color: Theme.darkText
                font.pixelSize: Theme.fontBodyLarge
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "memberSubtitle"
                Layout.fillWidth: true
                text: card.member.subtitle
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }
        Button {
            id: fileButton
            objectName: "memberFileButton"
            Layout.alignment: Qt.AlignVCenter
            flat: true
            text: qsTr("الملف الطبي")
            focusPolicy: Qt.StrongFocus
            Accessible.name: qsTr("الملف الطبي: %1").arg(card.member.fullName)
            Accessible.onPressAction: fileButton.clicked()
            onClicked: App.router.push(card.member.dossierLocation)
            contentItem: RowLayout {
                spacing: 4
                Icon {
                    name: "folder_shared"
                    size: 20
                    color: Theme.primary
                }
                Label {
                    text: fileButton.text
                    color: Theme.primary
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                }
            }
            background: Rectangle {
                radius: 10
                color: fileButton.down ? Theme.tint(Theme.primary, 0.1) : Theme.none
                FocusRing {
                    shown: fileButton.visualFocus
                    cornerRadius: 10
                }
            }
        }
    }
}
