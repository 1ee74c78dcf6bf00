pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Qelora

// What the splash shows over its ground: the floating icons, the logo, the
// names and slogans and the progress bar, each fading in at its point of
// the splash's entrance.
Item {
    id: content
    required property SplashScreen host

    // Four decorative icons floating near the corners.
    Repeater {
        model: [
            { icon: "event_available", x: 0.12, y: 0.1 },
            { icon: "medical_services", x: 0.8, y: 0.14 },
            { icon: "chat_bubble", x: 0.1, y: 0.84 },
            { icon: "verified_user", x: 0.82, y: 0.8 }
        ]
        Icon {
            id: decoration
            required property var modelData
            required property int index
            name: decoration.modelData.icon
            size: 34
            color: Theme.tint(Theme.onPrimary, 0.22)
            x: content.host.width * decoration.modelData.x - decoration.size / 2
            y: content.host.height * decoration.modelData.y - decoration.size / 2
               + (decoration.index % 2 === 0 ? -1 : 1) * 10 * content.host.float_
            opacity: content.host.step(0, 0.5)
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        spacing: 14

        BrandLogo {
            objectName: "splashLogo"
            Layout.alignment: Qt.AlignHCenter
            variant: "splash"
            size: 190
            // Shown once: not kept in the image cache once the splash has gone.
            cache: false
            heroTag: "flavor_brand_logo"
            opacity: content.host.step(0, 0.45)
            scale: 0.8 + 0.2 * content.host.step(0, 0.45)
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: content.host.branding.name
            color: Theme.onPrimary
            font.pixelSize: Theme.fontDisplay
            font.weight: Font.Black
            wrapMode: Text.WordWrap
            opacity: content.host.step(0.2, 0.6)
            transform: Translate { y: 20 * (1 - content.host.step(0.2, 0.6)) }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10
            opacity: content.host.step(0.35, 0.75)
            Rectangle { width: 24; height: 3; radius: 2; color: content.host.branding.accentColor }
            Label {
                text: content.host.branding.slogan
                color: Theme.onPrimary
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            Rectangle { width: 24; height: 3; radius: 2; color: content.host.branding.accentColor }
        }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            width: 52
            height: 52
            radius: 26
            color: Theme.tint(Theme.onPrimary, 0.18)
            border.color: Theme.tint(Theme.onPrimary, 0.35)
            opacity: content.host.step(0.5, 0.85)
            scale: 0.6 + 0.4 * content.host.step(0.5, 0.85)
            Icon {
                anchors.centerIn: parent
                name: "favorite" // the heart of the heart-monitor badge
                color: Theme.onPrimary
                size: 28
            }
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: content.host.branding.subSlogan
            color: Theme.tint(Theme.onPrimary, 0.85)
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
            opacity: content.host.step(0.6, 1)
        }
        ProgressBar {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 140
            Layout.topMargin: 10
            indeterminate: true
            opacity: content.host.step(0.7, 1)
            Material.accent: Theme.onPrimary
        }
    }
}
