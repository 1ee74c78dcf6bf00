pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One guide: its search field over the entries that match. The guide is
// fetched the first time the tab is shown and kept afterwards, with the
// typed text.
Item {
    id: tab
    required property string kind
    property bool shown: false
    // The search field's name for screen readers.
    property string searchName
    readonly property bool arabic: GuideItemsSource.arabic
    // Once shown, the list stays.
    property bool opened: false
    onShownChanged: if (tab.shown) tab.opened = true
    Component.onCompleted: if (tab.shown) tab.opened = true
    objectName: "guideTabView:" + tab.kind

    // The guide's entries that match the typed text; fetched once the tab
    // has been shown.
    readonly property GuideListModel entries: GuideListModel {
        kind: tab.kind
        query: searchInput.text
        active: tab.opened
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: searchBox.implicitHeight + 24
            color: Theme.surface
            Rectangle {
                id: searchBox
                width: Math.min(parent.width - 24, 720)
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                implicitHeight: Math.max(48, searchInput.implicitHeight)
                radius: 14
                color: Theme.lightBackground
                border.color: searchInput.activeFocus ? Theme.primary : Theme.none
                border.width: searchInput.activeFocus ? 2 : 0
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 8
                    Icon { name: "search"; size: 22; color: Theme.primary }
                    TextField {
                        id: searchInput
                        objectName: "guideSearch:" + tab.kind
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        placeholderText: tab.arabic ? qsTr("ابحث في هذا الدليل...") : "Search catalog..."
                        placeholderTextColor: Theme.placeholderText
                        color: Theme.darkText
                        font.pixelSize: Theme.fontBody
                        background: null
                        topPadding: 10
                        bottomPadding: 10
                        leftPadding: 0
                        rightPadding: 0
                        inputMethodHints: Qt.ImhNoPredictiveText
                        Accessible.name: tab.searchName
                        Accessible.description: searchInput.placeholderText
                        Accessible.searchEdit: true
                    }
                }
            }
        }

        LoadView {
            id: loadView
            Layout.fillWidth: true
            Layout.fillHeight: true
            load: tab.entries.load
            errorTitle: qsTr("حدث خطأ: ")
            showFailureText: true
            spinnerName: "guideLoading:" + tab.kind
            errorName: "guideError:" + tab.kind
            errorTextName: "guideErrorText:" + tab.kind

            Label {
                objectName: "guideNoMatch:" + tab.kind
                visible: tab.entries.count === 0
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 420)
                text: tab.arabic ? qsTr("لا توجد نتائج مطابقة.") : "No items matched your search."
                color: Theme.secondaryText
                font.pixelSize: Theme.fontBody
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            ListView {
                id: list
                objectName: "guideList:" + tab.kind
                anchors.fill: parent
                visible: tab.entries.count > 0
                clip: true
                spacing: 8
                topMargin: 12
                bottomMargin: 12
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                model: tab.entries
                ScrollBar.vertical: PageScrollBar {}
                delegate: GuideCard {
                    id: guideCard
                    width: Math.min(list.width - 32, 860)
                    x: (list.width - guideCard.width) / 2
                }
            }
        }
    }
}
