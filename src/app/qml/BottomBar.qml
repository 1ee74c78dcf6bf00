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
    // 72 points, or what the tallest tab needs when its label wraps under
    // enlarged text.
    implicitHeight: Math.max(72, row.implicitHeight + 1)
    color: Theme.surface

    Rectangle { width: bar.width; height: 1; color: Theme.border }

    RowLayout {
        id: row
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
                implicitHeight: tab.implicitContentHeight + 8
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
                    // A label wider than its tab (enlarged text) wraps
                    // between words onto a second line.
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, tab.width - 4)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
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
