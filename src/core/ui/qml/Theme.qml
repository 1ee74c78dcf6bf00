pragma Singleton
import QtQuick
import Qelora

// Colours, the type scale and sizes shared by every screen. The primary and
// accent colours come from the clinic's branding and change when it loads.
// Screens take every colour and font size from here.
QtObject {
    id: theme
    readonly property color primary: App.branding ? App.branding.primaryColor : "#0066FF"
    readonly property color accent: App.branding ? App.branding.accentColor : "#00C48C"
    readonly property color secondary: "#00C48C"
    readonly property color alert: "#E11D48"
    readonly property color success: "#00C48C"
    readonly property color darkText: "#0B1E40"
    readonly property color secondaryText: "#64748B"
    readonly property color placeholderText: "#94A3B8"
    readonly property color mutedBorder: "#CBD5E1"
    readonly property color border: "#E2E8F0"
    readonly property color background: "#F4F9FD"
    readonly property color lightBackground: "#F8FAFC"
    // Cards, fields and dialogs, and text and icons on the primary colour.
    readonly property color surface: "#FFFFFF"
    readonly property color primaryForeground: "#FFFFFF"
    // The same colour. A property whose name starts with "on" and a capital
    // cannot take a value where it is declared (QML reads that as a signal
    // handler), so it is an alias.
    readonly property alias onPrimary: theme.primaryForeground
    readonly property color none: "transparent"
    // The video call: its black ground, the dark glass of its badges and the
    // light glass of its round buttons.
    readonly property color callGround: "#000000"
    readonly property color callGlass: "#8C000000"
    readonly property color callButton: "#40FFFFFF"
    readonly property color shadow: "#0F172A"
    readonly property color deepText: "#1E293B"
    // Notes and warnings: amber ground, border, icon and text.
    readonly property color noteBackground: "#FFFBEB"
    readonly property color noteBorder: "#FDE68A"
    readonly property color noteIcon: "#B45309"
    readonly property color noteText: "#92400E"
    // Information: blue ground and border.
    readonly property color infoBackground: "#EFF6FF"
    readonly property color infoBorder: "#BFDBFE"
    // Errors: red ground and border.
    readonly property color errorBackground: "#FFF1F2"
    readonly property color errorBorder: "#FECDD3"
    // The colours of the services and of ratings.
    readonly property color orange: "#FF9800"
    readonly property color deepOrange: "#FF5722"
    readonly property color purple: "#9C27B0"
    readonly property color coral: "#FF5252"
    readonly property color teal: "#009688"
    readonly property color darkGreen: "#00875F"
    // The emergency card: its red gradient and the ambulance button.
    readonly property color emergencyRed: "#DC2626"
    readonly property color emergencyRedLight: "#EF4444"
    // The green of the buttons that order a medicine for delivery.
    readonly property color orderGreen: "#00966B"
    // A dose that was not taken (the reminder's log).
    readonly property color materialRed: "#F44336"
    // The blue some controls keep whatever the branding's primary colour is
    // (the report sheet's paper clip, the vitals' and vaccinations' blue).
    readonly property color fixedBlue: "#0066FF"
    // The family members' gender marks: pink for a girl or woman, blue otherwise.
    readonly property color female: "#E91E63"
    readonly property color male: "#2196F3"
    readonly property color amber: "#FFC107"
    readonly property color darkAmber: "#FFB300"
    readonly property color amberText: "#8D6E00"
    readonly property color amberBackground: "#FFF8E1"
    readonly property color lightBlue: "#4D94FF"
    readonly property color googleRed: "#DB4437"
    // The keyboard focus ring (FocusRing): dark enough to show on white, on
    // the light grounds and next to the primary colour.
    readonly property color focusRing: "#1D4ED8"
    readonly property real focusRingWidth: 2

    // The type scale, in whole pixels: the sizes of the default text times
    // the patient's text scale (App.textScale, 1.0 unless the desktop's
    // font is larger or QELORA_TEXT_SCALE chooses another).
    readonly property real textScale: App.textScale
    function scaled(size: int): int {
        return Math.round(size * theme.textScale)
    }
    readonly property int fontMicro: scaled(9)
    readonly property int fontTiny: scaled(11)
    readonly property int fontCaption: scaled(12)
    readonly property int fontSmall: scaled(13)
    readonly property int fontBody: scaled(14)
    readonly property int fontBodyLarge: scaled(15)
    readonly property int fontSubtitle: scaled(16)
    readonly property int fontSubtitleLarge: scaled(17)
    readonly property int fontTitle: scaled(18)
    readonly property int fontTitleLarge: scaled(20)
    readonly property int fontHeadline: scaled(22)
    readonly property int fontHeadlineLarge: scaled(24)
    readonly property int fontDisplay: scaled(32)
    readonly property int fontDisplayLarge: scaled(40)

    // 10.5 typographic points (the clinic's name under an app-bar title):
    // pixel sizes are whole numbers only, so it is a point size at Qt Quick's
    // 96-dpi logical resolution.
    readonly property real fontBrandNamePoints: 10.5 * 72 / 96 * textScale

    readonly property string fontFamily: "Cairo"
    // Codes read out character by character (the patient code).
    readonly property string monospaceFamily: "monospace"
    readonly property string iconFamily: "Material Icons"
    readonly property int maxContentWidth: 1280
    readonly property int wideLayoutWidth: 800
    readonly property int appBarHeight: 56

    // A colour with another opacity.
    function tint(colour: color, alpha: real): color {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }
}
