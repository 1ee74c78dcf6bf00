pragma ComponentBehavior: Bound
import QtQuick
import Qelora

// The first screen of every run: the clinic's gradient, logo and slogans.
// After 3.2 seconds the router goes home, signed in or not.
Item {
    id: splash
    property var route
    property var payload
    readonly property BrandingSource branding: App.branding
    // 0 → 1 over the entrance; the steps below start at staggered points of it.
    property real entrance
    property real float_

    Component.onCompleted: {
        App.router.splashShown()
        splash.buildContent()
    }

    NumberAnimation on entrance { from: 0; to: 1; duration: 1800; running: true }
    SequentialAnimation on float_ {
        loops: Animation.Infinite
        running: true
        NumberAnimation { from: 0; to: 1; duration: 2400; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1; to: 0; duration: 2400; easing.type: Easing.InOutSine }
    }

    function step(from: real, to: real): real {
        return Math.max(0, Math.min(1, (splash.entrance - from) / (to - from)))
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: splash.branding.primaryColor }
            GradientStop { position: 1; color: splash.branding.accentColor }
        }
    }

    // Everything over the ground starts transparent, so the first frame is
    // the ground alone: the rest is built once that frame is on screen.
    Loader {
        id: content
        objectName: "splashContent"
        anchors.fill: parent
    }
    function buildContent() {
        if (App.interfaceShown && content.status === Loader.Null)
            content.setSource(Qt.resolvedUrl("SplashContent.qml"), { "host": splash })
    }
    Connections {
        target: App
        function onInterfaceShownChanged() { splash.buildContent() }
    }
}
