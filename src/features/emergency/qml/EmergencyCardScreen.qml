import QtQuick
import QtQuick.Controls
import Qelora

// The emergency card ("/emergency-id"): what a paramedic must know at once,
// with calls to the contact and to the ambulance. The bar's edit button
// shows once the patient's card has loaded. Signed out, the sign-in text.
ScreenPage {
    id: page
    objectName: "emergencyCardScreen"
    readonly property bool signedIn: App.auth.isAuthenticated
    title: qsTr("بطاقة الطوارئ (ICE)")
    branded: true
    bar.brandedTitleName: "emergencyCardTitle"
    bar.titleName: "emergencyCardTitle"
    ground: Theme.lightBackground

    function openEditor() {
        App.router.openSheet(Qt.resolvedUrl("EmergencyEditSheet.qml"))
    }

    barActions: [
        ToolButton {
            id: editButton
            objectName: "editEmergencyCardButton"
            visible: page.signedIn && EmergencyRecordSource.hasRecord
            implicitWidth: 44
            implicitHeight: 44
            focusPolicy: Qt.StrongFocus
            contentItem: Icon { name: "edit"; size: 22; color: Theme.onPrimary }
            ToolTip.visible: editButton.hovered
            ToolTip.text: qsTr("تعديل البيانات")
            Accessible.name: qsTr("تعديل البيانات")
            Accessible.onPressAction: editButton.clicked()
            onClicked: page.openEditor()
            FocusRing {
                shown: editButton.visualFocus
                cornerRadius: width / 2
                offset: -2
            }
        }
    ]

    Label {
        objectName: "emergencySignedOut"
        visible: !page.signedIn
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        text: qsTr("يرجى تسجيل الدخول لعرض بطاقة الطوارئ")
        color: Theme.darkText
        font.pixelSize: Theme.fontBody
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }

    // The card is asked for once the patient has signed in.
    Loader {
        objectName: "emergencyCardContent"
        anchors.fill: parent
        active: page.signedIn
        source: "EmergencyCardContent.qml"
        onLoaded: (item as EmergencyCardContent).editRequested.connect(page.openEditor)
    }
}
