import QtQuick
import QtQuick.Controls

// Shows modal bottom sheets asked for by the router, one above the other.
Item {
    id: host
    anchors.fill: parent
    signal closed()
    property var open_: []

    function open(component, properties) {
        const c = Qt.createComponent(component)
        if (c.status !== Component.Ready)
            return
        const sheet = sheetComponent.createObject(host, { "contentComponent": c, "contentProperties": properties })
        open_.push(sheet)
        sheet.open()
    }
    function closeTop() {
        if (open_.length > 0)
            open_[open_.length - 1].close()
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
            background: Rectangle { color: "white"; radius: 24 }
            Loader {
                id: content
                anchors.fill: parent
                anchors.topMargin: 16
                sourceComponent: drawer.contentComponent
                onLoaded: {
                    for (const key in drawer.contentProperties)
                        item[key] = drawer.contentProperties[key]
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
