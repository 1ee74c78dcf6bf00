import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// One of the clinic's accounts (or its cash desk) as a choice: a blue frame,
// a faint blue ground and a filled radio mark when chosen. A transfer
// account shows its number with a copy button and its beneficiary.
AppCard {
    id: card
    property paymentMethod method
    property bool selected: false
    signal copyRequested(string accountNumber)

    clickable: true
    name: card.method.providerDisplay + (card.method.bankName.length > 0 ? "، " + card.method.bankName : "")
    description: card.selected ? qsTr("محدد") : qsTr("غير محدد")
    Accessible.checkable: true
    Accessible.checked: card.selected
    color: card.selected ? Theme.tint(Theme.primary, 0.05) : Theme.surface
    border.color: card.selected ? Theme.primary : Theme.border
    border.width: card.selected ? 2 : 1

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Icon {
                objectName: "paymentMethodRadio"
                name: card.selected ? "radio_button_checked" : "radio_button_unchecked"
                size: 22
                color: card.selected ? Theme.primary : Theme.mutedBorder
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "paymentMethodName"
                    Layout.fillWidth: true
                    text: card.method.providerDisplay
                    color: Theme.darkText
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                Label {
                    Layout.fillWidth: true
                    visible: card.method.bankName.length > 0
                    text: card.method.bankName
                    color: Theme.secondaryText
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.WordWrap
                }
            }
            ToolButton {
                id: copyButton
                objectName: "copyAccountButton"
                visible: card.method.showsAccountNumber
                implicitWidth: 40
                implicitHeight: 40
                focusPolicy: Qt.StrongFocus
                contentItem: Icon { name: "content_copy"; size: 20; color: Theme.primary }
                ToolTip.visible: copyButton.hovered || copyButton.visualFocus
                ToolTip.text: qsTr("نسخ رقم الحساب")
                Accessible.name: qsTr("نسخ رقم الحساب")
                Accessible.onPressAction: copyButton.clicked()
                onClicked: card.copyRequested(card.method.accountNumber)
                FocusRing {
                    shown: copyButton.visualFocus
                    cornerRadius: width / 2
                    offset: -2
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            visible: card.method.showsAccountNumber
            implicitHeight: 1
            color: Theme.border
        }
        RowLayout {
            Layout.fillWidth: true
            visible: card.method.showsAccountNumber
            spacing: 6
            Label {
                text: qsTr("رقم الحساب / المحفظة:")
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
            }
            Label {
                objectName: "accountNumberText"
                Layout.fillWidth: true
                text: card.method.accountNumber
                color: Theme.primary
                font.pixelSize: Theme.fontBody
                font.bold: true
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WrapAnywhere
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: card.method.showsAccountNumber && card.method.accountName.length > 0
            spacing: 6
            Label {
                text: qsTr("اسم المستفيد:")
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
            }
            Label {
                objectName: "accountNameText"
                Layout.fillWidth: true
                text: card.method.accountName
                color: Theme.darkText
                font.pixelSize: Theme.fontSmall
                font.bold: true
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
            }
        }
        Label {
            objectName: "paymentInstructions"
            Layout.fillWidth: true
            visible: card.method.instructions.length > 0
            text: card.method.instructions
            color: Theme.secondaryText
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.WordWrap
        }
    }
}
