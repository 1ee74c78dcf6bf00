pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Qelora

// The side panel of wide windows: the clinic's header, the signed-in
// patient, and the five tabs. The tabs are page tabs for screen readers and
// the keyboard (Tab, then Space), selected while their tab shows.
Rectangle {
    id: panel
    property var entries: []
    readonly property AppRouter router: App.router
    readonly property AuthService auth: App.auth
    readonly property BrandingSource branding: App.branding
    color: Theme.surface

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 40
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.primary }
                GradientStop { position: 1; color: Theme.accent }
            }
            ColumnLayout {
                id: header
                anchors.fill: parent
                anchors.margins: 20
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    BrandLogo {
                        variant: "icon"
                        decorative: true // the clinic's name is under it
                        size: 60
                    }
                    Item { Layout.fillWidth: true }
                    MenuButton {
                        objectName: "sidePanelMenuButton"
                        Layout.alignment: Qt.AlignTop
                        iconColor: Theme.onPrimary
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: panel.branding.name
                    color: Theme.onPrimary
                    font.pixelSize: Theme.fontSubtitle
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                Label {
                    Layout.fillWidth: true
                    text: panel.branding.slogan
                    color: Theme.tint(Theme.onPrimary, 0.7)
                    font.pixelSize: Theme.fontTiny
                    wrapMode: Text.WordWrap
                }
            }
        }

        Rectangle {
            objectName: "patientCard"
            visible: panel.auth.isAuthenticated && panel.auth.state.hasUser
            Layout.fillWidth: true
            Layout.margins: 12
            implicitHeight: 60
            radius: 12
            color: Theme.background
            RowLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 10
                Avatar {
                    decorative: true // the name is beside it
                    size: 40
                    source: panel.auth.pictureUrl
                    name: panel.auth.user.fullName
                }
                Label {
                    objectName: "patientName"
                    Layout.fillWidth: true
                    text: panel.auth.user.fullName
                    font.pixelSize: Theme.fontCaption
                    font.bold: true
                    color: Theme.darkText
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                }
            }
        }

        Repeater {
            model: panel.entries
            // A tab button is a page tab for screen readers (Qt ignores a
            // role set on a control); `selected` follows the router.
            delegate: T.TabButton {
                id: entry
                required property var modelData
                required property int index
                readonly property bool selected: panel.router.currentTab === entry.index
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.topMargin: 2
                implicitHeight: Theme.scaled(48)
                focusPolicy: Qt.StrongFocus
                text: entry.modelData.wideLabel
                checkable: false
                hoverEnabled: true
                leftPadding: 16
                rightPadding: 16
                Accessible.name: entry.modelData.wideLabel
                Accessible.selected: entry.selected
                Accessible.selectable: true
                Accessible.onPressAction: entry.clicked()
                onClicked: panel.router.goToTab(entry.index)
                background: Rectangle {
                    radius: 12
                    color: entry.selected ? Theme.tint(Theme.primary, 0.12)
                                          : (entry.hovered || entry.visualFocus ? Theme.lightBackground : Theme.none)
                    FocusRing {
                        shown: entry.visualFocus
                        cornerRadius: 12
                        offset: 0
                    }
                }
                contentItem: RowLayout {
                    spacing: 12
                    Icon {
                        name: entry.modelData.icon
                        color: entry.selected ? Theme.primary : Theme.secondaryText
                    }
                    Label {
                        Layout.fillWidth: true
                        text: entry.modelData.wideLabel
                        color: entry.selected ? Theme.primary : Theme.darkText
                        font.bold: entry.selected
                        font.pixelSize: Theme.fontBody
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
