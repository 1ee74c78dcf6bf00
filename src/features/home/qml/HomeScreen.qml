import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Qelora

// The home tab: the clinic's header, today's queue, the greeting, the
// service tiles and the doctor directory, in one scrolling column.
Page {
    id: page
    property var route
    property var payload
    readonly property var auth: appState.auth
    readonly property var branding: appState.branding
    readonly property var router: appState.router
    readonly property string fullName: auth.isAuthenticated ? auth.user.fullName : ""
    // Taken when the screen is built and again when the patient changes;
    // it does not follow the clock.
    readonly property string greeting: {
        auth.isAuthenticated
        auth.user
        return appState.greeting()
    }

    readonly property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft
    // The service tiles. The model holds no bindings (a rebuilt model would
    // rebuild the grid); the branding's colours are looked up by name.
    readonly property var services: [
        { label: qsTr("حجز موعد"), icon: "event_available", colour: "primary", path: "/book" },
        { label: qsTr("ملفي الموحد"), icon: "folder_shared", colour: "accent", path: "/dossier" },
        { label: qsTr("المتجر الطبي"), icon: "storefront", colour: "#FF5722", path: "/marketplace",
          badge: qsTr("توصيل") },
        { label: qsTr("الملف العائلي"), icon: "family_restroom", colour: "#9C27B0", path: "/family-vault" },
        { label: qsTr("منبه الأدوية"), icon: "alarm", colour: "#FF9800", path: "/pill-reminder" },
        { label: qsTr("المؤشرات"), icon: "favorite", colour: "#FF5252", path: "/vitals-tracker" },
        { label: qsTr("التطعيمات"), icon: "vaccines", colour: "#009688", path: "/vaccinations" },
        { label: qsTr("طوارئ ICE"), icon: "emergency", colour: "#E11D48", path: "/emergency-id" }
    ]
    function colourOf(name) {
        return name === "primary" ? Theme.primary : name === "accent" ? Theme.accent : name
    }

    background: Rectangle { color: Theme.lightBackground }

    header: ToolBar {
        objectName: "homeAppBar"
        implicitHeight: Math.max(64, titleRow.implicitHeight + 16)
        background: Rectangle {
            color: "white"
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

            RowLayout {
                id: titleRow
                Layout.fillWidth: true
                spacing: 10
                Rectangle {
                    implicitWidth: 44
                    implicitHeight: 44
                    radius: 12
                    color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.1)
                    BrandLogo {
                        anchors.centerIn: parent
                        variant: "icon"
                        size: 32
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        objectName: "homeBrandName"
                        Layout.fillWidth: true
                        text: page.branding.name
                        color: Theme.darkText
                        font.pixelSize: 16
                        font.weight: Font.ExtraBold
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: page.branding.slogan
                        color: Theme.primary
                        font.pixelSize: 11
                        elide: Text.ElideRight
                    }
                }
            }

            ToolButton {
                objectName: "emergencyCardButton"
                implicitWidth: 44
                implicitHeight: 44
                contentItem: Icon { name: "emergency"; color: "#E11D48"; size: 24 }
                onClicked: page.router.push("/emergency-id")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("بطاقة الطوارئ الطبية")
                Accessible.name: ToolTip.text
            }

            AbstractButton {
                objectName: "homeAvatarButton"
                visible: page.auth.isAuthenticated
                implicitWidth: 40
                implicitHeight: 40
                onClicked: page.router.push("/profile")
                contentItem: Avatar {
                    objectName: "homeAvatar"
                    size: 40
                    name: page.fullName
                }
                Accessible.name: page.fullName
            }

            Button {
                id: signInButton
                objectName: "homeSignInButton"
                visible: !page.auth.isAuthenticated
                implicitHeight: 36
                leftPadding: 12
                rightPadding: 12
                topPadding: 0
                bottomPadding: 0
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.bold: true
                text: qsTr("دخول")
                onClicked: page.router.push("/login")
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
                    color: signInButton.down ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.08) : "white"
                    border.color: Theme.primary
                    border.width: 1.5
                }
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "homeScroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(scroller.width - 32, 1100)
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            spacing: 18

            LiveQueueCard {
                Layout.fillWidth: true
            }

            // The greeting: the clinic's gradient with decorative circles.
            Item {
                objectName: "greetingCard"
                Layout.fillWidth: true
                implicitHeight: greetingRow.implicitHeight + 48

                RectangularGlow {
                    anchors.fill: greetingGround
                    anchors.topMargin: 6
                    glowRadius: 12
                    spread: 0.1
                    cornerRadius: greetingGround.radius + glowRadius
                    color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.22)
                }
                Rectangle {
                    id: greetingGround
                    anchors.fill: parent
                    radius: 24
                    clip: true
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        // From the primary colour at the reading start to the accent.
                        GradientStop { position: 0; color: page.rightToLeft ? Theme.accent : Theme.primary }
                        GradientStop { position: 0.5; color: Qt.tint(Theme.primary, Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4)) }
                        GradientStop { position: 1; color: page.rightToLeft ? Theme.primary : Theme.accent }
                    }
                    Rectangle {
                        x: parent.width - width * 0.6
                        y: -height * 0.45
                        width: 150
                        height: 150
                        radius: 75
                        color: Qt.rgba(1, 1, 1, 0.1)
                    }
                    Rectangle {
                        x: -width * 0.3
                        y: parent.height - height * 0.55
                        width: 110
                        height: 110
                        radius: 55
                        color: Qt.rgba(1, 1, 1, 0.08)
                    }
                }

                RowLayout {
                    id: greetingRow
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 16
                    Rectangle {
                        Layout.alignment: Qt.AlignVCenter
                        implicitWidth: 60
                        implicitHeight: 60
                        radius: 30
                        color: Qt.rgba(1, 1, 1, 0.18)
                        border.color: "white"
                        border.width: 2
                        Icon {
                            anchors.centerIn: parent
                            name: "health_and_safety"
                            size: 32
                            color: "white"
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 4
                        Label {
                            objectName: "greetingText"
                            Layout.fillWidth: true
                            text: page.greeting + "، " + (page.auth.isAuthenticated ? page.fullName : qsTr("ضيفنا العزيز"))
                            color: "white"
                            font.pixelSize: 20
                            font.weight: Font.Black
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: page.branding.subSlogan
                            color: Qt.rgba(1, 1, 1, 0.88)
                            font.pixelSize: 13
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    Layout.fillWidth: true
                    text: qsTr("الخدمات الطبية المباشرة")
                    color: Theme.darkText
                    font.pixelSize: 17
                    font.weight: Font.ExtraBold
                    elide: Text.ElideRight
                }
                Button {
                    id: guidesButton
                    objectName: "catalogsButton"
                    flat: true
                    text: qsTr("الأدلة الطبية")
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.bold: true
                    onClicked: page.router.push("/catalogs")
                    contentItem: Label {
                        text: guidesButton.text
                        font: guidesButton.font
                        color: Theme.primary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            GridLayout {
                id: servicesGrid
                objectName: "servicesGrid"
                Layout.fillWidth: true
                columns: 4
                columnSpacing: 10
                rowSpacing: 10
                Repeater {
                    model: page.services
                    AbstractButton {
                        id: tile
                        required property var modelData
                        readonly property color colour: page.colourOf(modelData.colour)
                        objectName: "serviceTile:" + modelData.path
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1 // equal columns
                        implicitHeight: Math.max(104, Math.min(width * 0.8, 128))
                        onClicked: page.router.push(modelData.path)
                        Accessible.name: modelData.label
                        background: Rectangle {
                            radius: 16
                            color: tile.down ? Theme.lightBackground : "white"
                            border.color: Theme.border
                            border.width: 1
                        }
                        contentItem: Item {
                            ColumnLayout {
                                anchors.centerIn: parent
                                width: parent.width - 8
                                spacing: 6
                                Rectangle {
                                    Layout.alignment: Qt.AlignHCenter
                                    implicitWidth: 46
                                    implicitHeight: 46
                                    radius: 23
                                    color: Qt.rgba(tile.colour.r, tile.colour.g, tile.colour.b, 0.12)
                                    Icon {
                                        anchors.centerIn: parent
                                        name: tile.modelData.icon
                                        size: 24
                                        color: tile.colour
                                    }
                                }
                                Label {
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignHCenter
                                    text: tile.modelData.label
                                    color: Theme.darkText
                                    font.pixelSize: 12
                                    font.bold: true
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    lineHeight: 0.9
                                }
                            }
                            Rectangle {
                                visible: !!tile.modelData.badge
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.margins: 6
                                implicitWidth: badgeLabel.implicitWidth + 10
                                implicitHeight: 18
                                radius: 9
                                color: "#FF9800"
                                Label {
                                    id: badgeLabel
                                    anchors.centerIn: parent
                                    text: tile.modelData.badge || ""
                                    color: "white"
                                    font.pixelSize: 9
                                    font.bold: true
                                }
                            }
                        }
                    }
                }
            }

            DoctorDirectorySection {
                Layout.fillWidth: true
                Layout.topMargin: 6
            }
        }
    }
}
