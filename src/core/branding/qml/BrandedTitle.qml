import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The title of an app bar with a coloured ground and white text: the clinic's
// mark in a light box, then the title and, when asked, the clinic's name.
RowLayout {
    id: titleRow

    property string title
    // Width of the mark in points (26 or 28 in practice).
    property real logoSize: 28
    // Shows the branding's name under the title.
    property bool showBrandName: false
    // The branding record whose mark and name are shown.
    property var branding: appState.branding.value

    spacing: 8

    Rectangle {
        objectName: "logoBox"
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: mark.width + 2 * padding
        implicitHeight: mark.height + 2 * padding
        readonly property real padding: 3
        color: Qt.rgba(1, 1, 1, 0.15)
        radius: 8

        BrandLogo {
            id: mark
            objectName: "brandMark"
            anchors.centerIn: parent
            variant: "icon"
            size: titleRow.logoSize
            branding: titleRow.branding
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        spacing: 0

        Label {
            objectName: "titleLabel"
            Layout.fillWidth: true
            text: titleRow.title
            color: "white"
            font.family: "Cairo"
            font.pixelSize: 16
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Label {
            objectName: "brandNameLabel"
            Layout.fillWidth: true
            visible: titleRow.showBrandName
            text: titleRow.branding ? titleRow.branding.name : ""
            color: Qt.rgba(1, 1, 1, 0.7)
            font.family: "Cairo"
            // 10.5 points: pixelSize takes whole numbers only, so the size is
            // given in typographic points at Qt Quick's 96-dpi logical resolution.
            font.pointSize: 10.5 * 72 / 96
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
