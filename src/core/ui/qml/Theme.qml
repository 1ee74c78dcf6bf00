pragma Singleton
import QtQuick

// Colours and sizes shared by every screen. The primary and accent colours
// come from the clinic's branding and change when it loads.
QtObject {
    readonly property color primary: typeof appState !== "undefined" && appState ? appState.branding.primaryColor : "#0066FF"
    readonly property color accent: typeof appState !== "undefined" && appState ? appState.branding.accentColor : "#00C48C"
    readonly property color secondary: "#00C48C"
    readonly property color alert: "#E11D48"
    readonly property color success: "#00C48C"
    readonly property color darkText: "#0B1E40"
    readonly property color secondaryText: "#64748B"
    readonly property color border: "#E2E8F0"
    readonly property color background: "#F4F9FD"
    readonly property color lightBackground: "#F8FAFC"
    readonly property string fontFamily: "Cairo"
    readonly property string iconFamily: "Material Icons"
    readonly property int maxContentWidth: 1280
    readonly property int wideLayoutWidth: 800
}
