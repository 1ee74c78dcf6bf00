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

    background: Rectangle { color: page.ground }
    header: AppBar {
        id: appBar
        title: page.title
        showBack: page.stacked
        onBackClicked: App.router.back()
    }
}
