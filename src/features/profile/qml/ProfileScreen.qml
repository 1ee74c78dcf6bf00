import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Qelora

// The patient's account: who is signed in, the way to the family file and
// the emergency card, and signing out. Signed out, an invitation to sign in.
Page {
    id: page
    objectName: "profileScreen"
    property var route
    property var payload
    readonly property bool stacked: StackView.index > 0
    readonly property var auth: appState.auth
    readonly property var router: appState.router
    readonly property bool signedIn: auth.isAuthenticated && auth.state.hasUser
    readonly property var user: auth.user
    // Set while a sign-out started here is running.
    property bool signingOut: false

    background: Rectangle { color: page.signedIn ? "#F8FAFC" : Theme.background }

    Connections {
        target: page.auth
        function onLogoutFinished() {
            const mine = page.signingOut
            page.signingOut = false
            if (mine && page.visible)
                page.router.go("/login")
        }
    }

    header: Column {
        AppBar {
            objectName: "signedOutBar"
            width: parent.width
            visible: !page.signedIn
            title: appState.branding.name
            showBack: page.stacked
            onBackClicked: page.router.back()
        }
        ToolBar {
            width: parent.width
            height: 56
            visible: page.signedIn
            background: Rectangle { color: Theme.primary }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 12
                spacing: 4
                ToolButton {
                    visible: page.stacked
                    contentItem: Icon { name: "arrow_forward"; color: "white" }
                    onClicked: page.router.back()
                    Accessible.name: qsTr("رجوع")
                }
                BrandedTitle {
                    Layout.fillWidth: true
                    Layout.leftMargin: page.stacked ? 0 : 8
                    logoSize: 32
                    title: qsTr("الملف الشخصي والحساب")
                }
                ToolButton {
                    objectName: "signOutAction"
                    contentItem: Icon { name: "logout"; color: "white" }
                    onClicked: signOutDialog.open()
                    ToolTip.text: qsTr("تسجيل الخروج")
                    ToolTip.visible: hovered || pressed
                    ToolTip.delay: 400
                    Accessible.name: ToolTip.text
                }
            }
        }
    }

    // The two actions of a confirmation: a text button that only closes the
    // dialog and a red button that confirms.
    component DialogActions: Item {
        id: actions
        property string dismissText
        property string dismissName
        property string confirmText
        property string confirmName
        signal dismissed()
        signal confirmed()
        implicitHeight: actionRow.implicitHeight + 16

        RowLayout {
            id: actionRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 8
            Item { Layout.fillWidth: true }
            Button {
                id: dismiss
                objectName: actions.dismissName
                implicitHeight: 42
                text: actions.dismissText
                font.pixelSize: 14
                font.bold: true
                onClicked: actions.dismissed()
                background: Rectangle {
                    radius: 10
                    color: dismiss.down ? Theme.lightBackground : "transparent"
                }
                contentItem: Label {
                    text: dismiss.text
                    font: dismiss.font
                    color: Theme.secondaryText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            Button {
                id: confirm
                objectName: actions.confirmName
                implicitHeight: 42
                leftPadding: 18
                rightPadding: 18
                text: actions.confirmText
                font.pixelSize: 14
                font.bold: true
                onClicked: actions.confirmed()
                background: Rectangle {
                    radius: 10
                    color: Theme.alert
                    opacity: confirm.down ? 0.85 : 1
                }
                contentItem: Label {
                    text: confirm.text
                    font: confirm.font
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    // A full-width button with an icon before its label.
    component IconButton: Button {
        id: iconButton
        property string iconName
        implicitHeight: 50
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.bold: true
        background: Rectangle {
            radius: 12
            color: Theme.primary
            opacity: iconButton.down ? 0.85 : 1
        }
        contentItem: RowLayout {
            spacing: 8
            Item { Layout.fillWidth: true }
            Icon { name: iconButton.iconName; size: 20; color: "white" }
            Label { text: iconButton.text; font: iconButton.font; color: "white" }
            Item { Layout.fillWidth: true }
        }
    }

    // One entry of the links card: a round tinted icon, a title, a subtitle
    // and an arrow.
    component LinkEntry: ItemDelegate {
        id: entry
        property string iconName
        property color tint
        property string title
        property string subtitle
        padding: 14
        background: Rectangle { color: entry.down ? Theme.lightBackground : "transparent" }
        contentItem: RowLayout {
            spacing: 12
            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 22
                color: Qt.rgba(entry.tint.r, entry.tint.g, entry.tint.b, 0.1)
                Icon {
                    anchors.centerIn: parent
                    name: entry.iconName
                    size: 22
                    color: entry.tint
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: entry.title
                    color: Theme.darkText
                    font.pixelSize: 14
                    font.bold: true
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    Layout.fillWidth: true
                    text: entry.subtitle
                    color: Theme.secondaryText
                    font.pixelSize: 12
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
            Icon {
                // Points to the trailing edge.
                name: entry.mirrored ? "chevron_left" : "chevron_right"
                size: 22
                color: Theme.secondaryText
            }
        }
    }

    // Signed out: an invitation to sign in.
    ColumnLayout {
        objectName: "signInPrompt"
        visible: !page.signedIn
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16

        BrandLogo {
            Layout.alignment: Qt.AlignHCenter
            variant: "icon"
            size: 80
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("سجل الدخول لإدارة بياناتك الصحية وملفك الطبي الموحد")
            color: Theme.secondaryText
            font.pixelSize: 15
            wrapMode: Text.WordWrap
        }
        IconButton {
            objectName: "signInButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 240
            iconName: "login"
            text: qsTr("تسجيل الدخول الآن")
            onClicked: page.router.push("/login")
        }
    }

    // Signed in: the patient's identity and the links.
    Flickable {
        objectName: "profileContent"
        anchors.fill: parent
        visible: page.signedIn
        contentHeight: column.implicitHeight + 48
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 40, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            spacing: 16

            Item {
                objectName: "avatar"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 100
                implicitHeight: 100

                // A soft shadow: faint circles a little below the avatar.
                Repeater {
                    model: [{ grow: 6, alpha: 0.03 }, { grow: 3, alpha: 0.05 }]
                    Rectangle {
                        required property var modelData
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: 3
                        width: 100 + modelData.grow
                        height: width
                        radius: width / 2
                        color: Qt.rgba(0, 0, 0, modelData.alpha)
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 50
                    color: "white"
                }
                Rectangle {
                    objectName: "avatarRing"
                    anchors.fill: parent
                    radius: 50
                    color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.1)
                    border.color: Theme.primary
                    border.width: 2.5
                }
                Text {
                    objectName: "avatarLetter"
                    anchors.centerIn: parent
                    visible: picture.status !== Image.Ready
                    text: page.user.fullName.length > 0 ? page.user.fullName.charAt(0) : "U"
                    color: Theme.primary
                    font.family: Theme.fontFamily
                    font.pixelSize: 40
                    font.weight: Font.Black
                }
                // The picture is cut to the circle by a shader; the software
                // renderer has none and shows it uncut.
                readonly property bool shaders: GraphicsInfo.api !== GraphicsInfo.Software
                Image {
                    id: picture
                    objectName: "avatarPicture"
                    anchors.fill: parent
                    anchors.margins: 2.5
                    source: page.auth.pictureUrl
                    visible: !parent.shaders && status === Image.Ready
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    cache: true
                }
                Rectangle {
                    id: pictureMask
                    anchors.fill: picture
                    radius: width / 2
                    visible: false
                }
                OpacityMask {
                    anchors.fill: picture
                    source: picture
                    maskSource: pictureMask
                    visible: parent.shaders && picture.status === Image.Ready
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "fullNameLabel"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: page.user.fullName
                    color: Theme.darkText
                    font.pixelSize: 18
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                Label {
                    objectName: "phoneLabel"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: page.user.phone
                    color: Theme.secondaryText
                    font.family: "monospace"
                    font.pixelSize: 13
                }
            }

            ErrorBox {
                objectName: "profileErrorBox"
                Layout.fillWidth: true
                text: page.auth.errorMessage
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
                    LinkEntry {
                        objectName: "familyVaultEntry"
                        Layout.fillWidth: true
                        iconName: "family_restroom"
                        tint: "#9C27B0"
                        title: qsTr("الملف الصحي العائلي")
                        subtitle: qsTr("إدارة ومتابعة سجلات الأطفال وأفراد الأسرة")
                        onClicked: page.router.push("/family-vault")
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.leftMargin: 14
                        Layout.rightMargin: 14
                        implicitHeight: 1
                        color: Theme.border
                    }
                    LinkEntry {
                        objectName: "emergencyIdEntry"
                        Layout.fillWidth: true
                        iconName: "medical_services"
                        tint: Theme.alert
                        title: qsTr("بطاقة الطوارئ الطبية (ICE)")
                        subtitle: qsTr("فصيلة الدم وجهات اتصال الطوارئ والحساسية الحرجة")
                        onClicked: page.router.push("/emergency-id")
                    }
                }
            }
        }
    }

    Dialog {
        id: signOutDialog
        objectName: "signOutDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 400)
        modal: true
        title: qsTr("تسجيل الخروج")
        font.family: Theme.fontFamily
        background: Rectangle { radius: 16; color: "white" }
        Material.background: "white" // the title's ground

        Label {
            width: parent.width
            text: qsTr("هل أنت متأكد من رغبتك في تسجيل الخروج من حسابك؟")
            color: Theme.darkText
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }

        footer: DialogActions {
            dismissText: qsTr("إلغاء")
            dismissName: "signOutCancelButton"
            confirmText: qsTr("تسجيل الخروج")
            confirmName: "signOutConfirmButton"
            onDismissed: signOutDialog.close()
            onConfirmed: {
                signOutDialog.close()
                page.signingOut = true
                page.auth.submitLogout()
            }
        }
    }
}
