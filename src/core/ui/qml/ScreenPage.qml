import QtQuick
import QtQuick.Controls
import Qelora

// A screen of the router: its route and payload, its ground and its app bar
// (title, back arrow when stacked, actions). Screens put their content in it.
Page {
    id: page
    // Set by the router.
    property var route
    property var payload
    property alias bar: appBar
    property alias barStyle: appBar.barStyle
    property alias branded: appBar.branded
    property alias showBar: appBar.visible
    property alias barActions: appBar.actions
    property color ground: Theme.background
    readonly property bool stacked: StackView.index > 0

    // Shows a message at the bottom of the window.
    function snack(message: string, colour: color) {
        App.snack(message, colour, 4000)
    }

    // Whether `item` is on this page (not in a popup or another page).
    function holds(item: Item): bool {
        for (let at = item; at; at = at.parent) {
            if (at === page)
                return true
        }
        return false
    }

    // A control of the page reached from the keyboard scrolls into view.
    Connections {
        target: page.Window.window
        enabled: page.visible
        function onActiveFocusItemChanged() {
            const item = page.Window.activeFocusItem
            if (item && !Keyboard.byMouse(item) && page.holds(item))
                Keyboard.reveal(item)
        }
    }

    background: Rectangle { color: page.ground }
    header: AppBar {
        id: appBar
        title: page.title
        showBack: page.stacked
        onBackClicked: App.router.back()
    }
}
