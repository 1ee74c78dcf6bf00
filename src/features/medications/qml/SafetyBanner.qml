import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The warning about the patient's medications on the home tab: the first
// alert of the safety check, or nothing (no space) when there is none. It
// keeps the medical file and the emergency card fetched while it shows.
Rectangle {
    id: banner
    objectName: "safetyBanner"
    readonly property SafetyReportSource source: SafetyReportSource
    readonly property safetyAlert alert: banner.source.firstAlert

    Component.onCompleted: banner.source.watch()
    Component.onDestruction: banner.source.unwatch()

    visible: banner.source.hasAlert
    implicitHeight: banner.visible ? bannerRow.implicitHeight + 28 : 0
    radius: 16
    color: Theme.errorBackground
    border.color: Theme.tint(Theme.alert, 0.3)
    border.width: 1
    Accessible.role: Accessible.AlertMessage
    Accessible.name: banner.alert.title + " " + banner.alert.message

    RowLayout {
        id: bannerRow
        anchors.fill: parent
        anchors.margins: 14
        spacing: 12
        Icon {
            Layout.alignment: Qt.AlignTop
            name: "gpp_maybe"
            size: 28
            color: Theme.alert
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "safetyBannerTitle"
                Layout.fillWidth: true
                text: banner.alert.title
                color: Theme.alert
                font.pixelSize: Theme.fontBody
                font.bold: true
                wrapMode: Text.WordWrap
                Accessible.ignored: true
            }
            Label {
                objectName: "safetyBannerMessage"
                Layout.fillWidth: true
                text: banner.alert.message
                color: Theme.darkText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
                lineHeight: 1.3
                Accessible.ignored: true
            }
        }
    }
}
