import QtQuick
import Qt5Compat.GraphicalEffects

// One of the clinic's logos at a given width, keeping its proportions. The
// server's image is shown once it has loaded; until then, and when it cannot
// be loaded, the image shipped with the application stands in for it.
Item {
    id: logo

    // Width in points; the height follows the image's proportions.
    property real size: 48
    // "logo" (wide), "icon" (square mark) or "splash" (mark for the splash ground).
    property string variant: "logo"
    // Tints the opaque parts of the image; transparent: no tint.
    property color tint: "transparent"
    // Shared-element tag: two logos with the same tag on consecutive pages are
    // one element for the page transition. The logo is then also findable as
    // objectName "hero:<tag>".
    property string heroTag: ""
    // The branding record whose images are shown.
    property var branding: appState.branding.value

    // The server's address for this variant ("" when there is none) and the
    // shipped image.
    readonly property string networkSource: branding ? branding.logoAddress(variant) : ""
    readonly property string assetSource: branding ? branding.logoAsset(variant) : ""
    // The image on screen: the server's once it has loaded, else the shipped one.
    readonly property bool showsNetworkImage: networkImage.status === Image.Ready
    readonly property Image shownImage: showsNetworkImage ? networkImage : assetImage
    readonly property url shownSource: shownImage.source
    readonly property bool tinted: tint.a > 0

    objectName: heroTag !== "" ? "hero:" + heroTag : ""
    width: size
    height: shownImage.implicitWidth > 0 ? size * shownImage.implicitHeight / shownImage.implicitWidth : size
    implicitWidth: width
    implicitHeight: height

    Item {
        id: content
        objectName: "content"
        anchors.fill: parent
        visible: !logo.tinted

        Image {
            id: assetImage
            objectName: "assetImage"
            anchors.fill: parent
            source: logo.assetSource
            visible: !logo.showsNetworkImage
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
        Image {
            id: networkImage
            objectName: "networkImage"
            anchors.fill: parent
            source: logo.networkSource
            visible: logo.showsNetworkImage
            asynchronous: true
            cache: true
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
    }

    ColorOverlay {
        objectName: "tintOverlay"
        anchors.fill: content
        source: content
        color: logo.tint
        visible: logo.tinted
    }
}
