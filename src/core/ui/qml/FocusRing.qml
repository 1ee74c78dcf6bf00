import QtQuick
import Qelora

// The outline that shows which control has the keyboard focus: a 2-point
// ring just outside its parent (a control's background), following the
// parent's corners. Shared controls show it on `visualFocus`; a custom
// control puts one in its background with `shown: control.visualFocus`
// (or `activeFocus` for an item that only the keyboard focuses).
Rectangle {
    id: ring
    property bool shown: false
    // How far outside the parent the ring is drawn.
    property real offset: 3
    // The corner radius of the parent, which the ring follows.
    property real cornerRadius: 0
    anchors.fill: parent
    anchors.margins: -ring.offset
    visible: ring.shown
    color: Theme.none
    border.color: Theme.focusRing
    border.width: Theme.focusRingWidth
    radius: ring.cornerRadius > 0 ? ring.cornerRadius + ring.offset : 0
    Accessible.ignored: true
}
