pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Qelora

// Shows modal bottom sheets asked for by the router, one above the other.
Item {
    id: host
    anchors.fill: parent
    signal closed()
    property var open_: []

    function open(component: url, properties: var) {
        const c = Qt.createComponent(component)
        if (c.status !== Component.Ready)
            return
        const sheet = sheetComponent.createObject(host, { "contentComponent": c, "contentProperties": properties }) as Drawer
        host.open_.push(sheet)
        sheet.open()
    }
    function closeAll() {
        for (const sheet of host.open_.slice())
            (sheet as Drawer).close()
    }
    function closeTop() {
        if (host.open_.length > 0)
            host.open_[host.open_.length - 1].close()
    }

    Component {
        id: sheetComponent
        Drawer {
            id: drawer
            property Component contentComponent
            property var contentProperties
            edge: Qt.BottomEdge
            width: host.width
            height: Math.min(content.implicitHeight + 32, host.height * 0.9)
            modal: true
            background: Rectangle {
                objectName: "sheetBackground"
                color: Theme.surface
                radius: drawer.sheetContent ? drawer.sheetContent.cornerRadius : 24
            }
            // Escape closes the sheet (the default close policy) because
            // the focus moves into it.
            // A sheet whose root is a SheetContent may name the control that
            // takes the focus first; else the first of its tab chain.
            readonly property SheetContent sheetContent: content.item as SheetContent
            PopupFocus {
                popup: drawer
                initial: drawer.sheetContent ? drawer.sheetContent.initialFocus : null
            }
            function holds(item: Item): bool {
                for (let at = item; at; at = at.parent) {
                    if (at === content)
                        return true
                }
                return false
            }
            // A control of the sheet reached from the keyboard scrolls into
            // view (a long form's lower fields and its button).
            Connections {
                target: host.Window.window
                enabled: drawer.opened
                function onActiveFocusItemChanged() {
                    const item = host.Window.activeFocusItem
                    if (item && !Keyboard.byMouse(item) && drawer.holds(item))
                        Keyboard.reveal(item)
                }
            }
            Loader {
                id: content
                anchors.fill: parent
                anchors.topMargin: 16
                sourceComponent: drawer.contentComponent
                onLoaded: {
                    for (const key in drawer.contentProperties)
                        content.item[key] = drawer.contentProperties[key]
                }
            }
            onClosed: {
                const i = host.open_.indexOf(drawer)
                if (i >= 0)
                    host.open_.splice(i, 1)
                host.closed()
                drawer.destroy()
            }
        }
    }
}
