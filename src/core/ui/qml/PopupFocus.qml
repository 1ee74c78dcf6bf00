import QtQuick
import QtQuick.Templates as T

// The keyboard focus of a modal popup (a dialog or a bottom sheet). When
// the popup opens, the focus moves into it: to `initial`, or else to the
// first control of its tab chain. When it closes, the focus goes back to
// the control that had it before, if that control is still shown. The focus
// ring shows on both only when the control that opened the popup showed it
// (the popup was opened from the keyboard).
//
//   Dialog { id: dialog; ...; PopupFocus { popup: dialog } }
//
// Declared inside a Dialog or Drawer it is an object of the popup, not an
// item, so it takes no room.
QtObject {
    id: keeper
    required property T.Popup popup
    // The control that takes the focus first; null: the first in the chain.
    property Item initial: null

    property Item returnTo: null
    property bool byKeyboard: false

    function focusReason(): int {
        return keeper.byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason
    }

    // The first item of the tab chain inside the popup's own item.
    function firstControl(): Item {
        const box = keeper.popup.contentItem ? keeper.popup.contentItem.parent : null
        if (!box)
            return null
        let next = box.nextItemInFocusChain(true)
        for (let at = next; at; at = at.parent) {
            if (at === box)
                return next
        }
        return null
    }

    readonly property Connections watcher: Connections {
        target: keeper.popup
        function onAboutToShow() {
            const host = keeper.popup.parent
            const focused = host ? host.Window.activeFocusItem : null
            keeper.returnTo = focused
            const control = focused as T.Control
            // An item that is not a control (a card) takes the focus from
            // Tab only; the window's root item holds it when nothing does.
            keeper.byKeyboard = control !== null ? control.visualFocus : (focused !== null && focused.parent !== null)
        }
        function onOpened() {
            const target = keeper.initial ? keeper.initial : keeper.firstControl()
            if (target)
                target.forceActiveFocus(keeper.focusReason())
            else if (keeper.popup.contentItem)
                keeper.popup.contentItem.forceActiveFocus()
        }
        function onClosed() {
            const back = keeper.returnTo
            keeper.returnTo = null
            if (back && back.visible && back.enabled)
                back.forceActiveFocus(keeper.focusReason())
        }
    }
}
