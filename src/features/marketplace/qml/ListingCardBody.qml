import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The face of a catalogue card: the picture (or a placeholder) with the
// volume-discount badge, the title, the store, the price and the minimum
// quantity when more than one must be bought.
ColumnLayout {
    id: body
    required property listing record
    readonly property bool hasMinimum: body.record.minimumOrderQty > 1

    spacing: 6

    // The picture, or a placeholder; the volume discount over its corner.
    Rectangle {
        id: frame
        Layout.fillWidth: true
        implicitHeight: 125
        radius: 16
        color: Theme.lightBackground
        clip: true

        Image {
            id: picture
            objectName: "listingPicture"
            anchors.fill: parent
            anchors.margins: 8
            source: body.record.hasThumbnail ? App.mediaUrl(body.record.thumbnailUrl) : ""
            // Decoded at the height it takes on the screen's pixels.
            sourceSize.height: Math.ceil((frame.implicitHeight - 2 * picture.anchors.margins) * Math.max(1, Screen.devicePixelRatio))
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            cache: true
        }
        BusyIndicator {
            anchors.centerIn: parent
            width: 28
            height: 28
            visible: picture.status === Image.Loading
            running: visible
        }
        Icon {
            objectName: "listingPlaceholder"
            anchors.centerIn: parent
            visible: picture.status === Image.Null || picture.status === Image.Error
            name: picture.status === Image.Error ? "medication_liquid" : "medical_services"
            size: 48
            color: Theme.placeholderText
        }
        Rectangle {
            objectName: "volumeDiscountBadge"
            visible: body.record.volumeDiscountAvailable
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 6
            implicitWidth: discountLabel.implicitWidth + 12
            implicitHeight: discountLabel.implicitHeight + 4
            radius: 6
            color: Theme.orange
            Label {
                id: discountLabel
                anchors.centerIn: parent
                text: qsTr("خصم كميات")
                color: Theme.onPrimary
                font.pixelSize: Theme.fontTiny
                font.bold: true
            }
        }
    }

    Label {
        objectName: "listingTitle"
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        text: body.record.title
        color: Theme.darkText
        font.pixelSize: Theme.fontSmall
        font.bold: true
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        spacing: 4
        Icon { name: "storefront"; size: 14; color: Theme.secondaryText }
        Label {
            objectName: "listingStore"
            Layout.fillWidth: true
            text: body.record.storeName
            color: Theme.secondaryText
            font.pixelSize: Theme.fontCaption
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        spacing: 4
        Label {
            objectName: "listingPrice"
            text: Format.whole(body.record.basePrice)
            color: Theme.primary
            font.pixelSize: Theme.fontBodyLarge
            font.bold: true
        }
        Label {
            text: body.record.currencyDisplay
            color: Theme.secondaryText
            font.pixelSize: Theme.fontTiny
        }
    }
    Label {
        objectName: "listingMinimum"
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.bottomMargin: 10
        visible: body.hasMinimum
        text: qsTr("أقل كمية (MOQ): %1").arg(body.record.minimumOrderQty)
        color: Theme.orange
        font.pixelSize: Theme.fontCaption
        font.bold: true
        wrapMode: Text.Wrap
    }
    Item {
        Layout.fillWidth: true
        visible: !body.hasMinimum
        implicitHeight: 4
    }
}
