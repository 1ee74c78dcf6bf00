import QtQuick
import Qelora

// A white card: corner radius 16, a 1-point border and a faint lift.
// A card that opens something sets `clickable`, an Arabic `name` and
// handles `clicked`: it is then a button for the mouse, the keyboard (Tab,
// then Space or Enter) and screen readers (their press action), and shows
// the focus ring while it has the keyboard focus.
Rectangle {
    id: card
    default property alias content: inner.data
    property real padding: 16
    property bool clickable: false
    // What a screen reader calls the card, and says after its name.
    property string name
    property string description
    signal clicked()

    implicitHeight: inner.childrenRect.height + 2 * card.padding
    radius: 16
    color: card.clickable && tap.pressed ? Theme.lightBackground : Theme.surface
    border.color: Theme.border
    border.width: 1
    activeFocusOnTab: card.clickable

    // A card that only holds other things is left out of the tree (its
    // contents are read in its place): its press handler would otherwise
    // offer screen readers an action that does nothing.
    Accessible.ignored: !card.clickable
    Accessible.role: card.clickable ? Accessible.Button : Accessible.Grouping
    Accessible.name: card.name
    Accessible.description: card.description
    Accessible.focusable: card.clickable
    Accessible.onPressAction: if (card.clickable) card.clicked()
    Keys.onPressed: event => {
        if (card.clickable && (event.key === Qt.Key_Space || event.key === Qt.Key_Return
                               || event.key === Qt.Key_Enter)) {
            event.accepted = true
            card.clicked()
        }
    }

    TapHandler {
        id: tap
        enabled: card.clickable
        onTapped: card.clicked()
    }
    HoverHandler {
        enabled: card.clickable
        cursorShape: Qt.PointingHandCursor
    }
    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: card.padding
    }
    FocusRing {
        shown: card.clickable && card.activeFocus
        cornerRadius: card.radius
    }
}
