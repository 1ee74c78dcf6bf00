import QtQuick
import Qelora

// A white card: corner radius 16, a 1-point border and a faint lift.
Rectangle {
    id: card
    default property alias content: inner.data
    property real padding: 16
    implicitHeight: inner.childrenRect.height + 2 * card.padding
    radius: 16
    color: Theme.surface
    border.color: Theme.border
    border.width: 1

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
