import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// What the directory shows instead of cards: the spinner while the first
// page loads (also before the first fetch), the failure with a retry
// button, or the empty search. Nothing once there are cards to show.
ColumnLayout {
    id: states
    required property RecordListModel list
    readonly property Load load: states.list.load

    spacing: 0
    visible: states.load !== null && (!states.load.ready || states.list.count === 0)

    ColumnLayout {
        id: loading
        objectName: "directoryLoading"
        visible: states.load !== null && !states.load.ready && !states.load.failed
        Layout.fillWidth: true
        Layout.topMargin: 24
        Layout.bottomMargin: 24
        spacing: 10
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: loading.visible
            Accessible.name: qsTr("جاري جلب قائمة الأطباء...")
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("جاري جلب قائمة الأطباء...")
            color: Theme.secondaryText
            font.pixelSize: Theme.fontSmall
        }
    }

    ColumnLayout {
        objectName: "directoryError"
        visible: states.load !== null && states.load.failed
        Layout.fillWidth: true
        Layout.topMargin: 16
        Layout.bottomMargin: 16
        spacing: 10
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "cloud_off"
            size: 52
            color: Theme.alert
        }
        Label {
            objectName: "directoryErrorText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("تعذر تحميل الدليل: ") + (states.load ? states.load.failureText : "")
            color: Theme.alert
            font.pixelSize: Theme.fontSmall
            font.bold: true
            wrapMode: Text.Wrap
        }
        PrimaryButton {
            objectName: "directoryRetryButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.max(implicitWidth + 32, 180)
            implicitHeight: Theme.scaled(44)
            text: qsTr("إعادة المحاولة")
            onClicked: states.load.refresh()
        }
    }

    ColumnLayout {
        objectName: "directoryEmpty"
        visible: states.load !== null && states.load.ready && states.list.count === 0
        Layout.fillWidth: true
        Layout.topMargin: 16
        Layout.bottomMargin: 16
        spacing: 8
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "person_search"
            size: 56
            color: Theme.placeholderText
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("لم نجد أطباء يطابقون خيارات البحث.")
            color: Theme.darkText
            font.pixelSize: Theme.fontBodyLarge
            font.bold: true
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("يرجى تجربة البحث باسم آخر أو اختيار تخصص مختلف.")
            color: Theme.secondaryText
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
        }
    }
}
