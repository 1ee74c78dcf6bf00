import QtQuick
import QtQuick.Controls
import Qelora

// The raised button: primary background, white bold label (after an icon
// when `iconName` is set), at least 50 points high; a spinner replaces the
// label while busy. Its text is its name for screen readers (set
// Accessible.name when the text alone says too little), and it shows the
// focus ring when reached from the keyboard.
Button {
    id: button
    property bool busy: false
    property string iconName
    implicitHeight: Theme.scaled(50)
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBodyLarge
    font.bold: true
    enabled: !button.busy
    Accessible.name: button.text
    Accessible.onPressAction: button.clicked()

    // The label after its icon, centred.
    component Content: Item {
        id: content
        property string text
        property font font
        property string iconName
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: content.iconName.length > 0
                name: content.iconName
                size: 20
                color: Theme.onPrimary
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: content.text
                font: content.font
                color: Theme.onPrimary
            }
        }
    }

    contentItem: Content {
        visible: !button.busy
        text: button.text
        font: button.font
        iconName: button.iconName
    }
    BusyIndicator {
        anchors.centerIn: parent
        visible: button.busy
        running: button.busy
        width: 28
        height: 28
    }
    Accessible.description: button.busy ? qsTr("جارٍ التنفيذ") : ""
    background: Rectangle {
        radius: 12
        color: button.enabled || button.busy ? Theme.primary : Qt.lighter(Theme.primary, 1.6)
        opacity: button.down ? 0.85 : 1
        FocusRing {
            shown: button.visualFocus
            cornerRadius: 12
        }
    }
}
