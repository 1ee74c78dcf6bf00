import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The state of a load: a spinner while it loads, the error with a retry
// button when it failed, else the content (kept during a refresh that has
// earlier data at hand). It watches the load for as long as it is shown.
Item {
    id: view
    property Load load
    // The heading of the error, before the failure's own text.
    property string errorTitle: qsTr("تعذر التحميل")
    // Shows the failure's own text (the server's message) rather than the
    // fixed Arabic text of its kind.
    property bool showFailureText: false
    // A line under the spinner (none when empty).
    property string loadingText
    // The objectNames of the spinner, the error box and its text, for
    // screens whose tests know them by other names.
    property string spinnerName: "loadSpinner"
    property string errorName: "loadError"
    property string errorTextName: "loadErrorText"
    default property alias content: contentHolder.data
    readonly property bool showsContent: contentHolder.visible

    property Load watched: null
    function follow() {
        const next = visible ? load : null
        if (next === watched)
            return
        if (watched)
            watched.unwatch()
        watched = next
        if (watched)
            watched.watch()
    }
    onVisibleChanged: follow()
    onLoadChanged: follow()
    Component.onCompleted: follow()
    Component.onDestruction: if (watched) watched.unwatch()

    Item {
        id: contentHolder
        anchors.fill: parent
        visible: view.load !== null && (view.load.ready || view.load.refreshing)
    }
    BusyIndicator {
        id: spinner
        objectName: view.spinnerName
        anchors.centerIn: parent
        visible: view.load !== null && view.load.loading && !view.load.refreshing
        running: visible
        Accessible.name: qsTr("جارٍ التحميل")
    }
    Label {
        anchors.top: spinner.bottom
        anchors.topMargin: 14
        anchors.horizontalCenter: parent.horizontalCenter
        visible: spinner.visible && view.loadingText.length > 0
        text: view.loadingText
        color: Theme.secondaryText
        font.pixelSize: Theme.fontBody
    }
    ColumnLayout {
        objectName: view.errorName
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        visible: view.load !== null && view.load.failed
        spacing: 12
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "cloud_off"
            size: 48
            color: Theme.alert
        }
        Label {
            objectName: view.errorTextName
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: view.errorTitle + (view.load ? (view.showFailureText ? view.load.failureText : view.load.errorText) : "")
            color: Theme.alert
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }
        PrimaryButton {
            objectName: "retryButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("إعادة المحاولة")
            onClicked: view.load.refresh()
        }
    }
}
