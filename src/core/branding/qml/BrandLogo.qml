import QtQuick
import Qelora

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
    property color tint: Theme.none
    // Shared-element tag: two logos with the same tag on consecutive pages are
    // one element for the page transition. The logo is then also findable as
    // objectName "hero:<tag>".
    property string heroTag: ""
    // The branding record whose images are shown.
    property branding branding: App.branding.value
    // A faded mark beside a text that says it all is hidden from screen
    // readers; otherwise the logo reads as the clinic's logo.
    property bool decorative: false

    // The server's address for this variant ("" when there is none) and the
    // shipped image.
    readonly property string networkSource: logo.branding.logoAddress(logo.variant)
    readonly property string assetSource: logo.branding.logoAsset(logo.variant)
    // The image on screen: the server's once it has loaded, else the shipped one.
    readonly property bool showsNetworkImage: networkImage.status === Image.Ready
    readonly property Image shownImage: logo.showsNetworkImage ? networkImage : assetImage
    readonly property url shownSource: logo.shownImage.source
    readonly property bool tinted: logo.tint.a > 0
    // False for a logo shown once (the splash's): its pictures are then not
    // kept in the image cache after it has gone.
    property bool cache: true
    // Pictures are decoded at the width they take on the screen's pixels, not
    // at the full size of the file: a 600-point logo shown at 40 on a plain
    // screen costs a 225th of the memory. A screen of a higher ratio gets
    // them decoded again at its own size.
    readonly property int decodedWidth: Math.ceil(logo.size * Math.max(1, Screen.devicePixelRatio))

    objectName: logo.heroTag !== "" ? "hero:" + logo.heroTag : ""
    width: logo.size
    height: logo.shownImage.implicitWidth > 0 ? logo.size * logo.shownImage.implicitHeight / logo.shownImage.implicitWidth
                                              : logo.size
    implicitWidth: logo.width
    implicitHeight: logo.height
    Accessible.ignored: logo.decorative
    Accessible.role: Accessible.Graphic
    Accessible.name: logo.branding.name.length > 0 ? qsTr("شعار %1").arg(logo.branding.name) : qsTr("الشعار")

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
            sourceSize.width: logo.decodedWidth
            cache: logo.cache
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
            sourceSize.width: logo.decodedWidth
            visible: logo.showsNetworkImage
            asynchronous: true
            cache: logo.cache
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
    }

    TintOverlay {
        objectName: "tintOverlay"
        anchors.fill: content
        source: content
        color: logo.tint
        visible: logo.tinted
    }
}
