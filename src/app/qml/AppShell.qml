pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qelora

// The five-tab frame. From 800 points of width a side panel on the leading
// side, below that a bottom bar. Each tab's page is created on its first
// visit and then kept, so a tab shows again exactly as it was left.
Item {
    id: shell
    objectName: "appShell"
    readonly property bool wide: shell.width >= Theme.wideLayoutWidth
    readonly property AppRouter router: App.router
    property var visited: [true, false, false, false, false]

    readonly property var entries: [
        { path: "/home", wideLabel: qsTr("الرئيسية والدليل"), label: qsTr("الرئيسية"), icon: "home", idleIcon: "home" },
        { path: "/my-appointments", wideLabel: qsTr("مواعيدي الطبية"), label: qsTr("مواعيدي"), icon: "event", idleIcon: "calendar_today" },
        { path: "/dossier", wideLabel: qsTr("ملفي الطبي الموحد"), label: qsTr("ملفي الطبي"), icon: "folder_shared", idleIcon: "folder_open" },
        { path: "/marketplace", wideLabel: qsTr("المتجر الطبي الموحد"), label: qsTr("المتجر"), icon: "storefront", idleIcon: "store" },
        { path: "/profile", wideLabel: qsTr("حسابي والشخصية"), label: qsTr("حسابي"), icon: "person", idleIcon: "person_outline" }
    ]

    Connections {
        target: shell.router
        function onCurrentTabChanged() {
            const v = shell.visited.slice()
            v[shell.router.currentTab] = true
            shell.visited = v
        }
    }

    // Ctrl+1 … Ctrl+5 show the five tabs, from wherever the shell is shown
    // (a pushed page is left for the tab). The focus moves to the tab's
    // page, so that Tab goes on from its start.
    Repeater {
        model: shell.entries.length
        Item {
            id: tabKey
            required property int index
            Shortcut {
                sequence: "Ctrl+" + (tabKey.index + 1)
                enabled: shell.router.shellShown
                onActivated: {
                    shell.router.goToTab(tabKey.index)
                    shell.focusTabPage()
                }
            }
        }
    }
    // The navigation drawer: a swipe from the leading edge, Ctrl+M, or a
    // menu button (AppRouter.openDrawer).
    Accessible.description: qsTr("اضغط Ctrl+M لفتح القائمة الجانبية")
    AppDrawer {
        id: appDrawer
        interactive: shell.router.shellShown
    }
    Shortcut {
        sequence: "Ctrl+M"
        enabled: shell.router.shellShown
        onActivated: shell.router.openDrawer()
    }
    Connections {
        target: shell.router
        function onDrawerRequested() {
            if (!appDrawer.opened)
                appDrawer.open()
        }
        // Going elsewhere by another way (a shortcut) leaves no drawer open.
        function onLocationChanged() { appDrawer.close() }
    }

    function focusTabPage() {
        const loader = tabPages.itemAt(shell.router.currentTab) as Loader
        const page = loader ? loader.item as Item : null
        if (page)
            page.forceActiveFocus()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        SidePanel {
            objectName: "sidePanel"
            visible: shell.wide
            Layout.preferredWidth: 260
            Layout.fillHeight: true
            entries: shell.entries
        }
        Rectangle {
            visible: shell.wide
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: Theme.border
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                StackLayout {
                    id: branches
                    objectName: "branches"
                    width: Math.min(parent.width, Theme.maxContentWidth)
                    height: parent.height
                    anchors.horizontalCenter: parent.horizontalCenter
                    currentIndex: shell.router.currentTab
                    Repeater {
                        id: tabPages
                        model: shell.entries.length
                        Loader {
                            id: tabLoader
                            required property int index
                            readonly property route route: shell.router.routeOf(shell.entries[tabLoader.index].path)
                            // Not part of the window's first frame: the pages wait
                            // for it, unless the shell is shown before that.
                            active: shell.visited[tabLoader.index] && (App.interfaceShown || shell.router.shellShown)
                            source: tabLoader.route.screen
                            onLoaded: tabLoader.item.route = tabLoader.route
                        }
                    }
                }
            }
            BottomBar {
                objectName: "bottomBar"
                visible: !shell.wide
                Layout.fillWidth: true
                entries: shell.entries
            }
        }
    }
}
