import QtQuick
import QtQuick.Controls
import Qelora

// A round button of the call screen: an icon on light glass, or on red when
// `alert` is set (a muted microphone, a camera turned off, the hang-up).
Button {
    id: control
    property string iconName
    property bool alert: false
    property real diameter: 56

    implicitWidth: control.diameter
    implicitHeight: control.diameter
    padding: 0
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Accessible.onPressAction: control.clicked()
    display: AbstractButton.IconOnly

    contentItem: Icon {
        name: control.iconName
        size: control.diameter * 0.46
        color: Theme.primaryForeground
    }
    background: Rectangle {
        radius: width / 2
        color: control.alert ? Theme.alert : Theme.callButton
        opacity: control.down ? 0.8 : 1
        FocusRing {
            shown: control.visualFocus
            cornerRadius: width / 2
        }
    }
}
