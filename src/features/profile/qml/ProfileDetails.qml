import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The signed-in patient's account: who is signed in and the links to the
// family file and the emergency card.
Flickable {
    id: details
    objectName: "profileContent"
    contentHeight: column.implicitHeight + 48
    clip: true
    ScrollBar.vertical: PageScrollBar {}

    ColumnLayout {
        id: column
        width: Math.min(details.width - 40, 560)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        spacing: 16

        ProfileAvatar {
            objectName: "avatar"
            Layout.alignment: Qt.AlignHCenter
            name: App.auth.user.fullName
            source: App.auth.pictureUrl
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "fullNameLabel"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: App.auth.user.fullName
                color: Theme.darkText
                font.pixelSize: Theme.fontTitle
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Label {
                objectName: "phoneLabel"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: App.auth.user.phone
                color: Theme.secondaryText
                font.family: "monospace"
                font.pixelSize: Theme.fontSmall
            }
        }
        ErrorBox {
            objectName: "profileErrorBox"
            Layout.fillWidth: true
            text: App.auth.errorMessage
        }
        AppCard {
            Layout.fillWidth: true
            padding: 0
            implicitHeight: links.implicitHeight
            clip: true

            ColumnLayout {
                id: links
                width: parent.width
                spacing: 0
                ProfileLinkEntry {
                    objectName: "familyVaultEntry"
                    Layout.fillWidth: true
                    iconName: "family_restroom"
                    tint: Theme.purple
                    title: qsTr("الملف الصحي العائلي")
                    subtitle: qsTr("إدارة ومتابعة سجلات الأطفال وأفراد الأسرة")
                    onClicked: App.router.push("/family-vault")
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    implicitHeight: 1
                    color: Theme.border
                }
                ProfileLinkEntry {
                    objectName: "emergencyIdEntry"
                    Layout.fillWidth: true
                    iconName: "medical_services"
                    tint: Theme.alert
                    title: qsTr("بطاقة الطوارئ الطبية (ICE)")
                    subtitle: qsTr("فصيلة الدم وجهات اتصال الطوارئ والحساسية الحرجة")
                    onClicked: App.router.push("/emergency-id")
                }
            }
        }
    }
}
