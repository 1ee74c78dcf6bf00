import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Qelora

ApplicationWindow {
    id: window
    width: 420
    height: 800
    visible: true
    title: appState.branding.name
    color: Theme.background
    font.family: Theme.fontFamily

    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.background
    Material.foreground: Theme.darkText

    // Plain Items and Layouts follow the right-to-left direction too.
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    readonly property var router: appState.router

    // The shell lives for the whole run; the stack only shows it.
    AppShell {
        id: shell
        visible: false
    }

    StackView {
        id: rootStack
        anchors.fill: parent
        Component.onCompleted: replace(null, window.baseItem(), {}, StackView.Immediate)
    }

    function baseItem() {
        return router.shellShown ? shell : router.base.screen
    }
    function pageProperties(route, payload) {
        return { "route": route, "payload": payload }
    }

    Connections {
        target: window.router
        function onBaseChanged() {
            const base = window.baseItem()
            rootStack.replace(null, base, router.shellShown ? {} : window.pageProperties(router.base, undefined))
        }
        function onPagesReset() { rootStack.pop(null, StackView.Immediate) }
        function onPagePushed(route, payload) { rootStack.push(route.screen, window.pageProperties(route, payload)) }
        function onPagePopped() { rootStack.pop() }
        function onPageReplaced(route, payload) { rootStack.replace(route.screen, window.pageProperties(route, payload)) }
        function onSheetRequested(component, properties) { sheets.open(component, properties) }
        function onCloseSheetRequested() { sheets.closeTop() }
    }

    // A message at the bottom of the window for `duration` milliseconds.
    function showSnack(message, background, duration) { snackBar.show(message, background, duration) }

    SnackBar {
        id: snackBar
        parent: Overlay.overlay
    }

    SheetHost {
        id: sheets
        onClosed: window.router.sheetClosed()
    }
}
