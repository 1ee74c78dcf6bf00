import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The app bar of a page. "primary": the primary ground with a white title
// (or, when `branded`, the clinic's mark before it); "plain": no ground and
// dark icons. A back arrow shows when the page can go back; actions go at
// the trailing end, and `extension` (tabs) below the bar. The back arrow is
// the button "رجوع" for screen readers; an action gives its own Arabic name.
ToolBar {
    id: bar
    property string title
    property bool showBack: false
    property bool branded: false
    property bool showBrandName: false
    // The width of the clinic's mark when `branded`.
    property real logoSize: 28
    property string barStyle: "primary"
    default property alias actions: actionRow.data
    property alias extension: extensionHolder.data
    // The objectNames of the plain and the branded title, for screens whose
    // tests look for them.
    property string titleName
    property string brandedTitleName
    signal backClicked()

    readonly property color foreground: barStyle === "plain" ? Theme.darkText : Theme.onPrimary
    implicitHeight: Theme.appBarHeight + extensionHolder.childrenRect.height
    background: Rectangle { color: bar.barStyle === "plain" ? Theme.none : Theme.primary }

    RowLayout {
        id: barRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.appBarHeight
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 4

        ToolButton {
            objectName: "backButton"
            visible: bar.showBack
            id: backButton
            contentItem: Icon { name: "arrow_forward"; color: bar.foreground } // points right: back in a right-to-left layout
            focusPolicy: Qt.StrongFocus
            onClicked: bar.backClicked()
            Accessible.name: qsTr("رجوع")
            Accessible.onPressAction: backButton.clicked()
            Accessible.role: Accessible.Button
            FocusRing {
                shown: backButton.visualFocus
                cornerRadius: width / 2
                offset: -2
            }
        }
        BrandedTitle {
            objectName: bar.brandedTitleName
            visible: bar.branded
            Layout.fillWidth: true
            Layout.leftMargin: bar.showBack ? 0 : 8
            title: bar.title
            logoSize: bar.logoSize
            showBrandName: bar.showBrandName
        }
        Label {
            objectName: bar.titleName
            Accessible.role: Accessible.Heading
            visible: !bar.branded
            Layout.fillWidth: true
            Layout.leftMargin: bar.showBack ? 0 : 12
            Layout.rightMargin: bar.showBack ? 0 : 12
            text: bar.title
            color: bar.foreground
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
        Row {
            id: actionRow
            spacing: 0
        }
    }
    Item {
        id: extensionHolder
        anchors.top: barRow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: childrenRect.height
    }
}
