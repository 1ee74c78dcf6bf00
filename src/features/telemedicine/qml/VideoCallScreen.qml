import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Qelora

// The video visit of an appointment ("/telemedicine/:appointmentId"): the
// patient's camera and microphone open, the screen waits for the doctor to
// call, then shows the doctor full screen with the patient's own picture in
// a small mirrored frame. Leaving the screen in any way releases the camera
// and the microphone; only the hang-up tells the server the call ended.
ScreenPage {
    id: page
    objectName: "videoCallScreen"
    title: qsTr("الاستشارة المرئية")
    showBar: false
    ground: Theme.callGround

    readonly property var params: page.route && page.route.params ? page.route.params : ({})
    readonly property string appointmentId: page.params.appointmentId !== undefined ? String(page.params.appointmentId) : ""
    property int elapsedSeconds: 0
    readonly property bool shown: page.StackView.status === StackView.Active
    readonly property string clockText: page.session.durationText(page.elapsedSeconds)

    readonly property TelemedicineSession session: TelemedicineSession {
        appointmentId: page.appointmentId
        localVideoSink: localVideo.videoSink
        remoteVideoSink: remoteVideo.videoSink
    }

    // The clock runs from the end of the starting steps while the screen shows.
    readonly property Timer clock: Timer {
        interval: 1000
        repeat: true
        running: !page.session.connecting && !page.session.released
        onTriggered: page.elapsedSeconds += 1
    }

    readonly property ConfirmDialog hangUpDialog: ConfirmDialog {
        objectName: "hangUpDialog"
        title: qsTr("إنهاء الجلسة العلاجية")
        text: qsTr("هل ترغب في إنهاء الاستشارة المرئية الآن؟")
        dismissText: qsTr("متابعة المكالمة")
        confirmText: qsTr("إنهاء المكالمة")
        onConfirmed: {
            if (!page.shown)
                return
            page.session.endSession()
            App.router.back()
        }
    }

    Component.onCompleted: page.session.startSession()
    Component.onDestruction: page.session.releaseSession()

    // The doctor, filling and cropping the screen, not mirrored.
    VideoOutput {
        id: remoteVideo
        objectName: "remoteVideo"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        visible: page.session.remoteJoined
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("صورة الطبيب")
    }

    // Connecting, or why the call cannot start.
    ColumnLayout {
        objectName: "connectingPanel"
        visible: page.session.connecting
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 16

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            visible: page.session.failure === ""
            running: visible
            Accessible.name: qsTr("جاري الاتصال")
        }
        Icon {
            Layout.alignment: Qt.AlignHCenter
            visible: page.session.failure !== ""
            name: "videocam_off"
            size: 56
            color: Theme.primaryForeground
        }
        Label {
            objectName: "connectingText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.primaryForeground
            font.pixelSize: Theme.fontBody
            text: page.session.failure !== "" ? page.session.failure : qsTr("جاري الاتصال بالعيادة الافتراضية...")
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: page.session.failure !== ""
            spacing: 12
            PrimaryButton {
                objectName: "retryCallButton"
                text: qsTr("إعادة المحاولة")
                onClicked: page.session.startSession()
            }
            Button {
                id: leaveButton
                objectName: "leaveCallButton"
                text: qsTr("رجوع")
                flat: true
                focusPolicy: Qt.StrongFocus
                font.pixelSize: Theme.fontBody
                Accessible.name: leaveButton.text
                Accessible.onPressAction: leaveButton.clicked()
                contentItem: Label {
                    text: leaveButton.text
                    color: Theme.primaryForeground
                    font: leaveButton.font
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 10
                    color: Theme.none
                    border.color: Theme.primaryForeground
                    FocusRing { shown: leaveButton.visualFocus; cornerRadius: 10 }
                }
                onClicked: App.router.back()
            }
        }
    }

    // Waiting for the doctor.
    ColumnLayout {
        objectName: "waitingPanel"
        visible: !page.session.connecting && !page.session.remoteJoined
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 460)
        spacing: 14

        BrandLogo {
            Layout.alignment: Qt.AlignHCenter
            size: 96
            variant: "icon"
            decorative: true
        }
        Label {
            objectName: "virtualClinicTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.primaryForeground
            font.pixelSize: Theme.fontTitle
            font.bold: true
            text: qsTr("عيادة %1 الافتراضية").arg(App.branding.value.name)
        }
        Label {
            objectName: "waitingText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.primaryForeground
            font.pixelSize: Theme.fontBody
            text: qsTr("بانتظار انضمام الطبيب إلى الغرفة المرئية...")
        }
        Label {
            objectName: "waitingClock"
            Layout.alignment: Qt.AlignHCenter
            color: Theme.accent
            font.pixelSize: Theme.fontTitle
            font.bold: true
            text: "\u2066" + page.clockText + "\u2069"
            Accessible.name: qsTr("مدة الانتظار %1").arg(page.clockText)
        }
    }

    // The top bar: the recording badge with the clock at the start (right in
    // Arabic), and the camera flip at the other end.
    Item {
        visible: !page.session.connecting
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: 16 }
        height: 44

        Rectangle {
            objectName: "callBadge"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            height: 34
            width: badgeRow.implicitWidth + 24
            radius: 17
            color: Theme.callGlass
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("مدة المكالمة %1").arg(page.clockText)
            Row {
                id: badgeRow
                anchors.centerIn: parent
                spacing: 8
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    radius: 5
                    color: Theme.alert
                }
                Label {
                    objectName: "callClock"
                    color: Theme.primaryForeground
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    text: "\u2066" + page.clockText + "\u2069"
                }
            }
        }
        CallButton {
            objectName: "flipCameraButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            diameter: 44
            iconName: "flip_camera_android"
            text: qsTr("تبديل الكاميرا")
            onClicked: page.session.switchCamera()
        }
    }

    // The patient's own picture, mirrored, at the right edge whatever the
    // direction of the layout, over a soft shadow.
    SoftGlow {
        target: localPreview
        visible: localPreview.visible
        radius: 16
        opacity: 0.5
    }
    Rectangle {
        id: localPreview
        objectName: "localPreview"
        visible: !page.session.connecting
        LayoutMirroring.enabled: false
        anchors { top: parent.top; topMargin: 70; right: parent.right; rightMargin: 16 }
        width: 110
        height: 155
        radius: 16
        color: Theme.callGround
        border.color: Theme.primaryForeground
        border.width: 2

        VideoOutput {
            id: localVideo
            objectName: "localVideo"
            anchors.fill: parent
            anchors.margins: 2
            fillMode: VideoOutput.PreserveAspectCrop
            visible: !page.session.cameraOff
            transform: Scale { origin.x: localVideo.width / 2; xScale: -1 }
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("صورتك")
        }
        Icon {
            anchors.centerIn: parent
            visible: page.session.cameraOff
            name: "videocam_off"
            size: 32
            color: Theme.primaryForeground
        }
    }

    // The controls: microphone, hang-up, camera.
    Row {
        objectName: "callControls"
        visible: !page.session.connecting
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        spacing: 24

        CallButton {
            objectName: "micButton"
            anchors.verticalCenter: parent.verticalCenter
            iconName: page.session.micMuted ? "mic_off" : "mic"
            alert: page.session.micMuted
            text: page.session.micMuted ? qsTr("تشغيل الميكروفون") : qsTr("كتم الميكروفون")
            onClicked: page.session.toggleMic()
        }
        CallButton {
            objectName: "hangUpButton"
            anchors.verticalCenter: parent.verticalCenter
            diameter: 68
            iconName: "call_end"
            alert: true
            text: qsTr("إنهاء المكالمة")
            onClicked: page.hangUpDialog.open()
        }
        CallButton {
            objectName: "cameraButton"
            anchors.verticalCenter: parent.verticalCenter
            iconName: page.session.cameraOff ? "videocam_off" : "videocam"
            alert: page.session.cameraOff
            text: page.session.cameraOff ? qsTr("تشغيل الكاميرا") : qsTr("إيقاف الكاميرا")
            onClicked: page.session.toggleCamera()
        }
    }
}
