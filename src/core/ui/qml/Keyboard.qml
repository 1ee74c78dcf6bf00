pragma Singleton
import QtQuick
import QtQuick.Controls

// Keyboard use of the screens. ScreenPage calls reveal() for every item of
// the page that takes the focus, so that a control reached with Tab inside
// a Flickable, ScrollView, ListView or GridView scrolls into view.
QtObject {
    id: keyboard
    // The space kept between a revealed item and the edge of its view.
    readonly property real margin: 16

    // Scrolls every Flickable around `item`, innermost first, so that the
    // item shows whole (or its start, when it is larger than the view).
    function reveal(item: Item) {
        let shown = item
        for (let at = item ? item.parent : null; at; at = at.parent) {
            const view = at as Flickable
            if (!view)
                continue
            const place = shown.mapToItem(view.contentItem, 0, 0)
            if (view.contentHeight > view.height)
                view.contentY = keyboard.revealedAt(view.contentY, view.height, place.y, shown.height,
                                           view.originY, view.contentHeight)
            if (view.contentWidth > view.width)
                view.contentX = keyboard.revealedAt(view.contentX, view.width, place.x, shown.width,
                                           view.originX, view.contentWidth)
            shown = view
        }
    }

    // The content position along one axis that shows the span from
    // `start` (of `length`) in a view of `size`, moving as little as it can.
    function revealedAt(position: real, size: real, start: real, length: real, origin: real, extent: real): real {
        let next = position
        const margin = keyboard.margin
        if (start - margin < position || length + 2 * margin > size)
            next = start - margin
        else if (start + length + margin > position + size)
            next = start + length + margin - size
        return Math.max(origin, Math.min(next, origin + extent - size))
    }

    // True when a control took the focus from a mouse press, which needs
    // no scrolling: the pointer is already on it.
    function byMouse(item: Item): bool {
        const control = item as Control
        return control !== null && control.focusReason === Qt.MouseFocusReason
    }
}
