import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The home tab: the clinic's bar, then one scrolling view: today's queue,
// the greeting, the service tiles and the doctor directory, whose cards are
// made as they come into view.
ScreenPage {
    id: page
    showBar: false
    ground: Theme.lightBackground

    HomeAppBar {
        id: homeBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
    }

    DoctorDirectorySection {
        objectName: "homeScroller"
        anchors.top: homeBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        intro: ColumnLayout {
            spacing: 18

            // The medication warning, for a signed-in patient only (it
            // fetches the file and the card).
            Loader {
                objectName: "safetyBannerHolder"
                Layout.fillWidth: true
                active: App.auth.isAuthenticated
                visible: App.auth.isAuthenticated && SafetyReportSource.hasAlert
                source: "../../medications/qml/SafetyBanner.qml"
            }
            LiveQueueCard {
                Layout.fillWidth: true
            }
            GreetingCard {
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    Layout.fillWidth: true
                    text: qsTr("الخدمات الطبية المباشرة")
                    color: Theme.darkText
                    font.pixelSize: Theme.fontSubtitleLarge
                    font.weight: Font.ExtraBold
                    wrapMode: Text.WordWrap
                }
                Button {
                    id: guidesButton
                    objectName: "catalogsButton"
                    flat: true
                    text: qsTr("الأدلة الطبية")
                    Accessible.name: guidesButton.text
                    Accessible.onPressAction: guidesButton.clicked()
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    onClicked: App.router.push("/catalogs")
                    FocusRing {
                        shown: guidesButton.visualFocus
                        cornerRadius: 8
                        offset: -4
                    }
                    contentItem: Label {
                        text: guidesButton.text
                        font: guidesButton.font
                        color: Theme.primary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
            ServicesGrid {
                Layout.fillWidth: true
            }
        }
    }
}
