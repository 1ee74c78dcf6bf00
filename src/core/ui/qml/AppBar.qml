import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The app bar of a page: primary background, white title, a back arrow when
// the page can go back.
ToolBar {
    id: bar
    property string title
    property bool showBack: false
    default property alias actions: actionRow.data
    signal backClicked()

    height: 56
    background: Rectangle { color: Theme.primary }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 4

        ToolButton {
            visible: bar.showBack
            contentItem: Icon { name: "arrow_forward"; color: "white" } // points right: back in a right-to-left layout
            onClicked: bar.backClicked()
            Accessible.name: qsTr("رجوع")
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: bar.showBack ? 0 : 12
            Layout.rightMargin: bar.showBack ? 0 : 12
            text: bar.title
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
        Row {
            id: actionRow
            spacing: 0
        }
    }
}
