import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The router's error page for a location that is not in the route table.
ScreenPage {
    id: page
    title: qsTr("Page Not Found")

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: page.title
            font.pixelSize: Theme.fontHeadline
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
            Accessible.name: text
            onClicked: App.router.go("/home")
        }
    }
}
