import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The router's error page for a location that is not in the route table.
Page {
    id: page
    property var route
    property var payload

    background: Rectangle { color: Theme.background }
    header: AppBar {
        title: qsTr("Page Not Found")
        showBack: page.StackView.index > 0
        onBackClicked: appState.router.back()
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Page Not Found")
            font.pixelSize: 22
            font.bold: true
            color: Theme.darkText
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: page.route ? page.route.location : ""
            color: Theme.secondaryText
        }
        Button {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("الرئيسية")
            onClicked: appState.router.go("/home")
        }
    }
}
