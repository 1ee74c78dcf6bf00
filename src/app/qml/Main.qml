import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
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

    // The shell lives for the whole run once built; the stack only shows it.
    // It is built once the first frame (the splash) is on screen, or as soon
    // as it is asked for, whichever comes first.
    property AppShell shell: null
    Component {
        id: shellComponent
        AppShell {
            visible: false
        }
    }
    function ensureShell(): AppShell {
        if (window.shell === null)
            window.shell = shellComponent.createObject(window.contentItem) as AppShell
        return window.shell
    }
    Connections {
        target: App
        function onInterfaceShownChanged() { window.ensureShell() }
    }

    StackView {
        id: rootStack
        objectName: "rootStack"
        anchors.fill: parent
        Component.onCompleted: rootStack.replace(null, window.baseItem(), {}, StackView.Immediate)
        // Escape goes back from a pushed page (a sheet or a dialog handles
        // its own Escape: it holds the focus while it is open).
        Keys.onEscapePressed: event => {
            event.accepted = window.router.depth > 0
            if (event.accepted)
                window.router.back()
        }
    }

    // The keyboard focus follows the pages: a pushed page takes it, so that
    // Tab starts on it, and going back returns it to the control that
    // opened the page, with its ring when the keyboard had put it there.
    property var focusHistory: []
    function rememberFocus() {
        const item = window.activeFocusItem
        const control = item as T.Control
        const history = window.focusHistory.slice()
        history.push({ "item": item, "keyboard": control !== null ? control.visualFocus : item !== null })
        window.focusHistory = history
    }
    function focusTopPage() {
        const page = rootStack.currentItem
        if (page)
            page.forceActiveFocus()
    }
    function restoreFocus() {
        const history = window.focusHistory.slice()
        const saved = history.pop()
        window.focusHistory = history
        if (saved && saved.item && saved.item.visible && saved.item.enabled)
            saved.item.forceActiveFocus(saved.keyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
        else
            window.focusTopPage()
    }

    function baseItem(): var {
        return window.router.shellShown ? window.ensureShell() : window.router.base.screen
    }
    function pageProperties(route: route, payload: var): var {
        return { "route": route, "payload": payload }
    }

    Connections {
        target: window.router
        function onBaseChanged() {
            const router = window.router
            rootStack.replace(null, window.baseItem(), router.shellShown ? {} : window.pageProperties(router.base, undefined))
            window.focusHistory = []
        }
        function onPagesReset() {
            rootStack.pop(null, StackView.Immediate)
            window.focusHistory = []
        }
        function onPagePushed(route: route, payload: var) {
            window.rememberFocus()
            rootStack.push(route.screen, window.pageProperties(route, payload))
            window.focusTopPage()
        }
        function onPagePopped() {
            rootStack.pop()
            window.restoreFocus()
        }
        function onPageReplaced(route: route, payload: var) {
            rootStack.replace(route.screen, window.pageProperties(route, payload))
            window.focusTopPage()
        }
        function onSheetRequested(component: url, properties: var) { sheets.open(component, properties) }
        function onCloseSheetRequested() { sheets.closeTop() }
        function onCloseAllSheetsRequested() { sheets.closeAll() }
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

    // The file dialog, loaded on the first request (FilePicker.qml).
    Loader {
        id: fileDialogLoader
        active: false
        source: "FileDialogHost.qml"
    }
    Connections {
        target: Desktop
        // The dialog opens itself once loaded, and answers later requests.
        function onFilePickRequested() { fileDialogLoader.active = true }
    }

    SheetHost {
        id: sheets
        onClosed: window.router.sheetClosed()
    }
}
