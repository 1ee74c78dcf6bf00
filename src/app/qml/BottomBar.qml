pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Qelora

// The bottom navigation bar of narrow windows. Each entry is a page tab for
// screen readers, selected while its tab shows; their press action goes to
// the tab as a click does (a page tab has no press action of its own).
Rectangle {
    id: bar
    property var entries: []
    readonly property AppRouter router: App.router
    readonly property AuthService auth: App.auth
    implicitHeight: 72
    color: Theme.surface

    Rectangle { width: bar.width; height: 1; color: Theme.border }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 1
        spacing: 0
        Repeater {
            model: bar.entries
            // A tab button is a page tab for screen readers (Qt ignores a
            // role set on a control); `selected` follows the router, not
            // the button's own checked state.
            delegate: T.TabButton {
                id: tab
                required property var modelData
                required property int index
                readonly property bool selected: bar.router.currentTab === tab.index
                readonly property string picture: tab.index === 4 && bar.auth.isAuthenticated ? bar.auth.pictureUrl : ""
                Layout.fillWidth: true
                Layout.fillHeight: true
                focusPolicy: Qt.StrongFocus
                checkable: false
                Accessible.name: tab.modelData.label
                Accessible.selected: tab.selected
                Accessible.selectable: true
                Accessible.onPressAction: tab.clicked()
                onClicked: bar.router.goToTab(tab.index)

                contentItem: Column {
                    spacing: 2
                    topPadding: 8
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 56
                        height: 30
                        radius: 15
                        color: tab.selected ? Theme.tint(Theme.primary, 0.15) : Theme.none
                        border.color: tab.visualFocus ? Theme.focusRing : Theme.none
                        border.width: Theme.focusRingWidth
                        Icon {
                            anchors.centerIn: parent
                            visible: tab.picture === ""
                            name: tab.selected ? tab.modelData.icon : tab.modelData.idleIcon
                            color: tab.selected ? Theme.primary : Theme.secondaryText
                        }
                        Avatar {
                            anchors.centerIn: parent
                            decorative: true
                            visible: tab.picture !== ""
                            size: 24
                            source: tab.picture
                            name: bar.auth.user.fullName
                            ringColor: tab.selected ? Theme.primary : Theme.none
                            ringWidth: tab.selected ? 1.5 : 0
                        }
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tab.modelData.label
                        font.pixelSize: Theme.fontCaption
                        font.bold: tab.selected
                        color: tab.selected ? Theme.primary : Theme.secondaryText
                    }
                }
            }
        }
    }
}
