import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The bottom navigation bar of narrow windows.
Rectangle {
    id: bar
    property var entries: []
    readonly property var router: appState.router
    readonly property var auth: appState.auth
    implicitHeight: 72
    color: "white"

    Rectangle { width: parent.width; height: 1; color: Theme.border }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 1
        spacing: 0
        Repeater {
            model: bar.entries
            delegate: AbstractButton {
                id: tab
                required property var modelData
                required property int index
                readonly property bool selected: bar.router.currentTab === index
                readonly property string picture: index === 4 && bar.auth.isAuthenticated ? bar.auth.pictureUrl : ""
                Layout.fillWidth: true
                Layout.fillHeight: true
                Accessible.name: modelData.label
                onClicked: bar.router.goToTab(index)

                contentItem: Column {
                    spacing: 2
                    topPadding: 8
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 56
                        height: 30
                        radius: 15
                        color: tab.selected ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.15) : "transparent"
                        Icon {
                            anchors.centerIn: parent
                            visible: tab.picture === ""
                            name: tab.selected ? tab.modelData.icon : tab.modelData.idleIcon
                            color: tab.selected ? Theme.primary : Theme.secondaryText
                        }
                        Avatar {
                            anchors.centerIn: parent
                            visible: tab.picture !== ""
                            size: 24
                            source: tab.picture
                            name: bar.auth.user.fullName
                            ringColor: tab.selected ? Theme.primary : "transparent"
                            ringWidth: tab.selected ? 1.5 : 0
                        }
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tab.modelData.label
                        font.pixelSize: 12
                        font.bold: tab.selected
                        color: tab.selected ? Theme.primary : Theme.secondaryText
                    }
                }
            }
        }
    }
}
