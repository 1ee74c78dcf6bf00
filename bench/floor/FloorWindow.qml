import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The floor of the start-up probe: a bare window in the application's style,
// font and direction, showing one line of Arabic text.
ApplicationWindow {
    width: 420
    height: 800
    visible: true
    font.family: "Cairo"
    Material.theme: Material.Light
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    Label {
        anchors.centerIn: parent
        text: "قيلورا"
        font.pixelSize: 30
    }
}
