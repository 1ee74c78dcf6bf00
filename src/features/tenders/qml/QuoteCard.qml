import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// A supplier's quote for a request: the store, the unit price, the lead
// time, until when the offer holds, the supplier's notes, and a mark when
// the buyer accepted it.
AppCard {
    id: card
    required property rfqQuote quote

    objectName: "quoteCard"
    border.color: card.quote.isAccepted ? Theme.success : Theme.border
    implicitHeight: content.implicitHeight + 2 * card.padding
    Accessible.ignored: false
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("عرض %1: %2").arg(card.quote.storeName).arg(card.quote.priceText)

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Icon { name: "storefront"; size: 20; color: Theme.secondaryText }
            Label {
                objectName: "quoteStore"
                Layout.fillWidth: true
                text: card.quote.storeName
                color: Theme.darkText
                font.pixelSize: Theme.fontBody
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Rectangle {
                objectName: "quoteAccepted"
                visible: card.quote.isAccepted
                implicitWidth: acceptedRow.implicitWidth + 16
                implicitHeight: acceptedRow.implicitHeight + 6
                radius: 8
                color: Theme.tint(Theme.success, 0.12)
                Row {
                    id: acceptedRow
                    anchors.centerIn: parent
                    spacing: 4
                    Icon { name: "check_circle"; size: 16; color: Theme.darkGreen }
                    Label {
                        text: qsTr("عرض مقبول")
                        color: Theme.darkGreen
                        font.pixelSize: Theme.fontCaption
                        font.bold: true
                    }
                }
            }
        }
        Label {
            objectName: "quotePrice"
            text: qsTr("سعر الوحدة: %1").arg(card.quote.priceText)
            color: Theme.primary
            font.pixelSize: Theme.fontBodyLarge
            font.bold: true
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            Icon { name: "local_shipping"; size: 18; color: Theme.secondaryText }
            Label {
                objectName: "quoteLeadTime"
                text: card.quote.leadTimeText
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
            }
            Item { Layout.fillWidth: true }
            Label {
                objectName: "quoteValidUntil"
                visible: card.quote.validUntil.trim().length > 0
                // The date reads left to right inside the Arabic line.
                text: qsTr("العرض ساري حتى %1").arg("\u2066" + card.quote.validUntil + "\u2069")
                color: Theme.secondaryText
                font.pixelSize: Theme.fontCaption
            }
        }
        Label {
            objectName: "quoteNotes"
            Layout.fillWidth: true
            visible: card.quote.notes.length > 0
            text: card.quote.notes
            color: Theme.deepText
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.WordWrap
        }
    }
}
