import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The signed-in patient's card: a spinner, the failure with a retry, a
// patient without a card yet (with the way to fill one in), or the card.
Item {
    id: content
    signal editRequested()
    readonly property EmergencyRecordSource source: EmergencyRecordSource

    // The load is watched here for as long as the card shows.
    Component.onCompleted: content.source.load.watch()
    Component.onDestruction: content.source.load.unwatch()

    BusyIndicator {
        objectName: "emergencyCardLoading"
        anchors.centerIn: parent
        running: content.source.load.loading && !content.source.load.refreshing
        visible: running
        Accessible.name: qsTr("جاري التحميل")
    }

    // No card on the server yet: the patient fills one in.
    ColumnLayout {
        objectName: "emergencyNoCard"
        visible: content.source.hasNoCard
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 14
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "emergency"
            size: 48
            color: Theme.alert
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("لم تُنشأ بطاقة الطوارئ بعد. أضف بياناتك ليطّلع عليها المسعفون عند الحاجة.")
            color: Theme.darkText
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        PrimaryButton {
            objectName: "createEmergencyCardButton"
            Layout.fillWidth: true
            text: qsTr("إنشاء بطاقة الطوارئ")
            iconName: "edit"
            onClicked: content.editRequested()
        }
    }

    // Any other failure says so, with a way to try again.
    ColumnLayout {
        objectName: "emergencyCardError"
        visible: content.source.load.failed && !content.source.hasNoCard
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 12
        ErrorBox {
            objectName: "emergencyCardErrorText"
            Layout.fillWidth: true
            text: qsTr("حدث خطأ: %1").arg(content.source.load.errorText)
        }
        PrimaryButton {
            objectName: "emergencyRetryButton"
            Layout.fillWidth: true
            text: qsTr("إعادة المحاولة")
            iconName: "refresh"
            onClicked: content.source.load.refresh()
        }
    }

    Loader {
        id: bodyLoader
        anchors.fill: parent
        active: content.source.hasRecord
        source: "EmergencyCardBody.qml"
        onLoaded: (bodyLoader.item as EmergencyCardBody).record = Qt.binding(() => content.source.record)
    }
}
