import QtQuick
import Qelora

// A white card: corner radius 16, a 1-point border and a faint lift.
Rectangle {
    default property alias content: inner.data
    property real padding: 16
    implicitHeight: inner.childrenRect.height + 2 * padding
    radius: 16
    color: "white"
    border.color: Theme.border
    border.width: 1

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: parent.padding
    }
}
