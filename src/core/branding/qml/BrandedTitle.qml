import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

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
    property branding branding: App.branding.value

    spacing: 8

    Rectangle {
        id: logoBox
        objectName: "logoBox"
        Layout.alignment: Qt.AlignVCenter
        readonly property real padding: 3
        implicitWidth: mark.width + 2 * logoBox.padding
        implicitHeight: mark.height + 2 * logoBox.padding
        color: Theme.tint(Theme.onPrimary, 0.15)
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
            color: Theme.onPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSubtitle
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Label {
            objectName: "brandNameLabel"
            Layout.fillWidth: true
            visible: titleRow.showBrandName
            text: titleRow.branding.name
            color: Theme.tint(Theme.onPrimary, 0.7)
            font.family: Theme.fontFamily
            font.pointSize: Theme.fontBrandNamePoints
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
