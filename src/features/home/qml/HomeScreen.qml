import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The page of a destination whose screen is not part of this build yet:
// titled with its path.
Page {
    id: page
    property var route
    property var payload
    readonly property bool stacked: StackView.index > 0

    background: Rectangle { color: Theme.background }
    header: AppBar {
        title: page.route ? page.route.location : ""
        showBack: page.stacked
        onBackClicked: appState.router.back()
    }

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
            text: page.route ? page.route.location : ""
            color: Theme.darkText
            font.pixelSize: 16
            font.bold: true
        }
    }
}
