import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// An invitation to sign in, for a screen of the patient's own data.
ColumnLayout {
    id: prompt
    property string text
    property string buttonText: qsTr("تسجيل الدخول")
    property string buttonName: "signInButton"
    property string buttonIcon
    property real buttonWidth: 220
    width: Math.min(parent ? parent.width - 48 : 420, 420)
    spacing: 16

    BrandLogo {
        Layout.alignment: Qt.AlignHCenter
        variant: "icon"
        decorative: true
        size: 80
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: prompt.text
        color: Theme.secondaryText
        font.pixelSize: Theme.fontBodyLarge
        wrapMode: Text.WordWrap
    }
    PrimaryButton {
        objectName: prompt.buttonName
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: prompt.buttonWidth
        iconName: prompt.buttonIcon
        text: prompt.buttonText
        Accessible.name: text
        onClicked: App.router.push("/login")
    }
}
