import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The page of a destination whose screen is not part of this build yet:
// titled with its path.
ScreenPage {
    id: page
    title: page.route ? page.route.location : ""

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 8
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "construction"
            size: 48
            color: Theme.secondaryText
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: page.title
            color: Theme.darkText
            font.pixelSize: Theme.fontSubtitle
            font.bold: true
        }
    }
}
