import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: window
    width: 420
    height: 800
    visible: true
    title: "قيلورا | Qelora"
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true

    readonly property var auth: appState.auth

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "قيلورا"
            font.pixelSize: 28
            font.bold: true
        }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: window.auth.isAuthenticated
                  ? "مسجل الدخول: " + window.auth.user.fullName
                  : "غير مسجل الدخول"
            font.pixelSize: 16
        }
    }
}
