import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qelora

// The public medical guides ("/catalogs"): medications, diseases with
// their ICD-10 codes and medical procedures, one tab each. A tab fetches its
// guide the first time it is shown and then stays, with its own search
// text, for as long as the screen is open.
ScreenPage {
    id: page
    objectName: "guidesScreen"
    readonly property bool arabic: GuideItemsSource.arabic
    title: page.arabic ? qsTr("الأدلة الطبية العامة") : "Public Medical Guides"
    branded: true
    bar.logoSize: 32
    bar.brandedTitleName: "guidesTitle"
    ground: Theme.lightBackground

    // A tab of the bar: white, faded while not chosen. A page tab has no
    // press action of its own for screen readers; this one chooses it.
    component GuideTabButton: TabButton {
        id: tabButton
        required property string kind
        objectName: "guideTab:" + tabButton.kind
        font.pixelSize: Theme.fontSmall
        font.bold: true
        leftPadding: 6
        rightPadding: 6
        Accessible.name: tabButton.text
        Accessible.role: Accessible.PageTab
        Accessible.selected: tabButton.checked
        Accessible.onPressAction: tabButton.checked = true
        FocusRing {
            shown: tabButton.visualFocus
            offset: -3
        }
        contentItem: Label {
            text: tabButton.text
            font: tabButton.font
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // A narrow window gives each tab a third of it: the longer labels
            // take a second line rather than losing their end.
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 0.9
            color: tabButton.checked ? Theme.onPrimary : Theme.tint(Theme.onPrimary, 0.7)
        }
    }

    bar.extension: TabBar {
        id: tabs
        objectName: "guideTabs"
        width: parent ? parent.width : 0
        Material.accent: Theme.onPrimary
        background: null
        GuideTabButton { kind: "medication"; text: qsTr("دليل الأدوية") }
        GuideTabButton { kind: "diagnosis"; text: qsTr("دليل الأمراض (ICD-10)") }
        GuideTabButton { kind: "procedure"; text: qsTr("الإجراءات الطبية") }
    }

    StackLayout {
        id: views
        objectName: "guideTabViews"
        anchors.fill: parent
        currentIndex: tabs.currentIndex
        GuideTab {
            kind: "medication"
            shown: views.currentIndex === 0
            searchName: qsTr("البحث في دليل الأدوية")
        }
        GuideTab {
            kind: "diagnosis"
            shown: views.currentIndex === 1
            searchName: qsTr("البحث في دليل الأمراض")
        }
        GuideTab {
            kind: "procedure"
            shown: views.currentIndex === 2
            searchName: qsTr("البحث في الإجراءات الطبية")
        }
    }
}
