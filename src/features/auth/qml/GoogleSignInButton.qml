import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The outlined "sign in with Google" button: Google's "G" before the label.
Button {
    id: button
    implicitHeight: Theme.scaled(50)
    flat: true
    text: qsTr("الدخول السريع بواسطة Google")
    Accessible.name: button.text
    Accessible.role: Accessible.Button
    Accessible.onPressAction: button.clicked()

    // Google's logo; a red letter until it has loaded, or when it cannot be.
    component GoogleMark: Item {
        implicitWidth: 20
        implicitHeight: 20
        Image {
            id: logo
            anchors.fill: parent
            source: App.googleLogoUrl
            sourceSize.width: 40
            sourceSize.height: 40
            asynchronous: true
            visible: logo.status === Image.Ready
        }
        Label {
            anchors.centerIn: parent
            visible: logo.status !== Image.Ready
            text: "G"
            color: Theme.googleRed
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Black
        }
    }

    background: Rectangle {
        radius: 14
        color: button.down ? Theme.lightBackground : Theme.surface
        border.color: Theme.border
        border.width: 1.5
        FocusRing {
            shown: button.visualFocus
            cornerRadius: 14
        }
    }
    contentItem: RowLayout {
        spacing: 10
        opacity: button.enabled ? 1 : 0.5
        Item { Layout.fillWidth: true }
        GoogleMark {}
        Label {
            text: button.text
            color: Theme.darkText
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        Item { Layout.fillWidth: true }
    }
}
