import QtQuick
import QtQuick.Controls
import Qelora

// A tab of a file's bar: white text, faded while not chosen. A page tab has
// no press action of its own for screen readers; this one chooses it.
TabButton {
    id: tabButton
    font.pixelSize: Theme.fontSmall
    font.bold: true
    Accessible.name: tabButton.text
    Accessible.role: Accessible.PageTab
    Accessible.selected: tabButton.checked
    Accessible.onPressAction: tabButton.checked = true
    FocusRing {
        shown: tabButton.visualFocus
        offset: -3
    }
    contentItem: Label {
        text: tabButton.text
        font: tabButton.font
        color: tabButton.checked ? Theme.onPrimary : Theme.tint(Theme.onPrimary, 0.7)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
