import QtQuick
import QtQuick.Controls
import Qelora

// One listing of the catalogue: its picture, title, store, price and, when
// more than one must be bought, the minimum quantity. The whole card opens
// the listing. A screen reader reads it as one button: the title, then the
// store, the price, the volume discount and the minimum as its description.
AbstractButton {
    id: card
    required property listing record

    readonly property string priceText: Format.whole(card.record.basePrice) + " " + card.record.currencyDisplay
    readonly property bool hasMinimum: card.record.minimumOrderQty > 1

    objectName: "listingCard"
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: implicitContentHeight
    onClicked: App.router.push("/marketplace/listing/" + card.record.slug)
    Accessible.role: Accessible.Button
    Accessible.name: card.record.title
    Accessible.onPressAction: card.clicked()
    Accessible.description: card.record.storeName + "، " + card.priceText
                            + (card.record.volumeDiscountAvailable ? "، " + qsTr("خصم كميات") : "")
                            + (card.hasMinimum ? "، " + qsTr("أقل كمية (MOQ): %1").arg(card.record.minimumOrderQty) : "")

    background: Rectangle {
        radius: 16
        color: card.down ? Theme.lightBackground : Theme.surface
        border.color: card.hovered ? Theme.tint(Theme.primary, 0.35) : Theme.border
        border.width: 1
        FocusRing {
            shown: card.visualFocus
            cornerRadius: 16
        }
    }

    contentItem: ListingCardBody {
        record: card.record
    }
}
