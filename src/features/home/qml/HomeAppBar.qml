import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The bar of the home tab: the clinic's mark, name and slogan, the health
// pass, the emergency card, and the patient's avatar (signed in) or the sign-in button.
ToolBar {
    id: bar
    readonly property AuthService auth: App.auth
    readonly property BrandingSource branding: App.branding
    readonly property AppRouter router: App.router
    readonly property string fullName: bar.auth.isAuthenticated ? bar.auth.user.fullName : ""

    objectName: "homeAppBar"
    implicitHeight: Math.max(64, titleRow.implicitHeight + 16)
    background: Rectangle {
        color: Theme.surface
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.border
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 6

        // Wide windows have the menu button on the side panel.
        MenuButton {
            objectName: "homeMenuButton"
            visible: bar.Window.width < Theme.wideLayoutWidth
        }

        RowLayout {
            id: titleRow
            Layout.fillWidth: true
            spacing: 10
            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 12
                color: Theme.tint(Theme.primary, 0.1)
                BrandLogo {
                    anchors.centerIn: parent
                    variant: "icon"
                    decorative: true // the clinic's name is beside it
                    size: 32
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    objectName: "homeBrandName"
                    Layout.fillWidth: true
                    text: bar.branding.name
                    color: Theme.darkText
                    font.pixelSize: Theme.fontSubtitle
                    font.weight: Font.ExtraBold
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    visible: bar.branding.slogan.length > 0
                    text: bar.branding.slogan
                    color: Theme.primary
                    font.pixelSize: Theme.fontTiny
                    // Beside the menu button and the actions, large text
                    // takes a second line.
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }

        ToolButton {
            id: passButton
            objectName: "healthPassButton"
            implicitWidth: 44
            implicitHeight: 44
            contentItem: Icon { name: "qr_code_2"; color: Theme.primary; size: 24 }
            focusPolicy: Qt.StrongFocus
            onClicked: HealthPassSource.showHealthPassSheet()
            ToolTip.visible: passButton.hovered
            ToolTip.text: qsTr("جواز قيلورا الذكي (QR Pass)")
            Accessible.name: qsTr("جواز قيلورا الذكي (QR Pass)")
            Accessible.onPressAction: passButton.clicked()
            FocusRing {
                shown: passButton.visualFocus
                cornerRadius: width / 2
                offset: -2
            }
        }

        ToolButton {
            id: emergencyButton
            objectName: "emergencyCardButton"
            implicitWidth: 44
            implicitHeight: 44
            contentItem: Icon { name: "emergency"; color: Theme.alert; size: 24 }
            focusPolicy: Qt.StrongFocus
            onClicked: bar.router.push("/emergency-id")
            ToolTip.visible: emergencyButton.hovered
            ToolTip.text: qsTr("بطاقة الطوارئ الطبية")
            Accessible.name: qsTr("بطاقة الطوارئ الطبية")
            Accessible.onPressAction: emergencyButton.clicked()
        }

        AbstractButton {
            id: avatarButton
            objectName: "homeAvatarButton"
            visible: bar.auth.isAuthenticated
            implicitWidth: 40
            implicitHeight: 40
            focusPolicy: Qt.StrongFocus
            onClicked: bar.router.push("/profile")
            contentItem: Avatar {
                objectName: "homeAvatar"
                size: 40
                name: bar.fullName
                decorative: true
                FocusRing {
                    shown: avatarButton.visualFocus
                    cornerRadius: width / 2
                }
            }
            Accessible.role: Accessible.Button
            Accessible.name: bar.fullName.length > 0 ? qsTr("حسابي: %1").arg(bar.fullName) : qsTr("حسابي")
            Accessible.onPressAction: avatarButton.clicked()
        }

        Button {
            id: signInButton
            objectName: "homeSignInButton"
            visible: !bar.auth.isAuthenticated
            implicitHeight: Theme.scaled(36)
            leftPadding: 12
            rightPadding: 12
            topPadding: 0
            bottomPadding: 0
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.bold: true
            text: qsTr("دخول")
            Accessible.name: signInButton.text
            Accessible.onPressAction: signInButton.clicked()
            onClicked: bar.router.push("/login")
            contentItem: Row {
                spacing: 4
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "login"
                    size: 18
                    color: Theme.primary
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: signInButton.text
                    font: signInButton.font
                    color: Theme.primary
                }
            }
            background: Rectangle {
                radius: 10
                color: signInButton.down ? Theme.tint(Theme.primary, 0.08) : Theme.surface
                border.color: Theme.primary
                border.width: 1.5
                FocusRing {
                    shown: signInButton.visualFocus
                    cornerRadius: 10
                }
            }
        }
    }
}
