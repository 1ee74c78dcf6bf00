import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Qelora

// The root window: the shell (or the base screen) at the bottom of a stack
// of pages, the bottom sheets above it and the snack bar over everything.
ApplicationWindow {
    id: window
    width: 420
    height: 800
    visible: true
    title: App.branding.name
    color: Theme.background
    font.family: Theme.fontFamily

    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.background
    Material.foreground: Theme.darkText

    // Plain Items and Layouts follow the application's direction too.
    LayoutMirroring.enabled: App.rightToLeft
    LayoutMirroring.childrenInherit: true

    readonly property AppRouter router: App.router

    // The shell lives for the whole run; the stack only shows it. Its pages
    // are built once the first frame (the splash) is on screen.
    AppShell {
        id: shell
        visible: false
    }

    StackView {
        id: rootStack
        objectName: "rootStack"
        anchors.fill: parent
        Component.onCompleted: rootStack.replace(null, window.baseItem(), {}, StackView.Immediate)
    }

    function baseItem(): var {
        return window.router.shellShown ? shell : window.router.base.screen
    }
    function pageProperties(route: route, payload: var): var {
        return { "route": route, "payload": payload }
    }

    Connections {
        target: window.router
        function onBaseChanged() {
            const router = window.router
            rootStack.replace(null, window.baseItem(), router.shellShown ? {} : window.pageProperties(router.base, undefined))
        }
        function onPagesReset() { rootStack.pop(null, StackView.Immediate) }
        function onPagePushed(route: route, payload: var) {
            rootStack.push(route.screen, window.pageProperties(route, payload))
        }
        function onPagePopped() { rootStack.pop() }
        function onPageReplaced(route: route, payload: var) {
            rootStack.replace(route.screen, window.pageProperties(route, payload))
        }
        function onSheetRequested(component: url, properties: var) { sheets.open(component, properties) }
        function onCloseSheetRequested() { sheets.closeTop() }
    }

    // The one way to the snack bar: App.snack(), which ScreenPage.snack()
    // calls; a message at the bottom of the window for a few seconds.
    Connections {
        target: App
        function onSnackRequested(message: string, colour: color, durationMs: int) {
            snackBar.show(message, colour, durationMs)
        }
    }

    SnackBar {
        id: snackBar
        parent: Overlay.overlay
    }

    SheetHost {
        id: sheets
        onClosed: window.router.sheetClosed()
    }
}
