import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// What the buy-now sheet shows for its form: the listing, the quantity with
// its minus and plus, the total due, the three fields, the failure of the
// last try and the button that reserves the stock.
Item {
    id: sheet
    // Null once the listing's page is gone (the sheet is closing then).
    property CheckoutForm form: null

    implicitHeight: column.implicitHeight + sheet.bottomGap
    // Clear of the on-screen keyboard, so that the fields stay visible.
    readonly property var inputMethod: Qt.inputMethod
    readonly property real bottomGap: sheet.inputMethod.keyboardRectangle.height + 20

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.bottomMargin: sheet.bottomGap
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 40, 640)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    text: qsTr("تأكيد الشراء وحجز المخزون")
                    color: Theme.darkText
                    font.pixelSize: Theme.fontSubtitleLarge
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                ToolButton {
                    id: closeButton
                    objectName: "closeCheckoutButton"
                    implicitWidth: 40
                    implicitHeight: 40
                    contentItem: Icon { name: "close"; size: 22; color: Theme.secondaryText }
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: qsTr("إغلاق")
                    Accessible.onPressAction: closeButton.clicked()
                    onClicked: App.router.back()
                    FocusRing {
                        shown: closeButton.visualFocus
                        cornerRadius: width / 2
                        offset: -2
                    }
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.border
            }
            Label {
                objectName: "checkoutTitle"
                Layout.fillWidth: true
                text: sheet.form ? sheet.form.listing.title : ""
                color: Theme.darkText
                font.pixelSize: Theme.fontBody
                font.bold: true
                wrapMode: Text.WordWrap
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("المتجر البائع: %1").arg(sheet.form ? sheet.form.listing.storeName : "")
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    Layout.fillWidth: true
                    text: qsTr("الكمية المطلوبة:")
                    color: Theme.darkText
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                QuantityButton {
                    objectName: "decreaseQuantity"
                    iconName: "remove"
                    tip: qsTr("إنقاص الكمية")
                    enabled: sheet.form !== null && sheet.form.canDecrease
                    onClicked: sheet.form.decrease()
                }
                Label {
                    objectName: "quantityLabel"
                    Layout.minimumWidth: 40
                    horizontalAlignment: Text.AlignHCenter
                    text: sheet.form ? sheet.form.quantity : ""
                    color: Theme.darkText
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("الكمية %1").arg(sheet.form ? sheet.form.quantity : "")
                }
                QuantityButton {
                    objectName: "increaseQuantity"
                    iconName: "add"
                    tip: qsTr("زيادة الكمية")
                    onClicked: sheet.form.increase()
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: totalRow.implicitHeight + 24
                radius: 12
                color: Theme.lightBackground
                border.color: Theme.border
                RowLayout {
                    id: totalRow
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("الإجمالي المستحق:")
                        color: Theme.darkText
                        font.pixelSize: Theme.fontBody
                        wrapMode: Text.WordWrap
                    }
                    Label {
                        objectName: "checkoutTotal"
                        text: sheet.form ? sheet.form.totalText : ""
                        color: Theme.darkGreen
                        font.pixelSize: Theme.fontSubtitleLarge
                        font.bold: true
                    }
                }
            }

            AppTextField {
                id: addressField
                objectName: "addressField"
                Layout.fillWidth: true
                label: qsTr("عنوان الاستلام / التوصيل *")
                iconName: "location_on"
                text: sheet.form ? sheet.form.address : ""
                onTextChanged: if (sheet.form) sheet.form.address = addressField.text
                onAccepted: phoneField.input.forceActiveFocus()
            }
            AppTextField {
                id: phoneField
                objectName: "phoneField"
                Layout.fillWidth: true
                label: qsTr("رقم هاتف المستلم *")
                iconName: "phone"
                leftToRight: true
                inputMethodHints: Qt.ImhDialableCharactersOnly
                text: sheet.form ? sheet.form.phone : ""
                onTextChanged: if (sheet.form) sheet.form.phone = phoneField.text
                onAccepted: notesField.input.forceActiveFocus()
            }
            AppTextField {
                id: notesField
                objectName: "notesField"
                Layout.fillWidth: true
                label: qsTr("ملاحظات للبائع أو المندوب (اختياري)")
                iconName: "edit_note"
                text: sheet.form ? sheet.form.notes : ""
                onTextChanged: if (sheet.form) sheet.form.notes = notesField.text
            }

            ErrorBox {
                objectName: "checkoutError"
                Layout.fillWidth: true
                text: sheet.form ? sheet.form.failureText : ""
            }

            PrimaryButton {
                id: submitButton
                objectName: "reserveButton"
                Layout.fillWidth: true
                text: qsTr("حجز المخزون وتوليد الفاتورة")
                busy: sheet.form !== null && sheet.form.busy
                onClicked: sheet.form.submit()
            }
        }
    }

    // The minus and plus of the quantity.
    component QuantityButton: RoundButton {
        id: quantityButton
        property string iconName
        property string tip
        implicitWidth: 40
        implicitHeight: 40
        flat: true
        focusPolicy: Qt.StrongFocus
        Accessible.name: quantityButton.tip
        Accessible.onPressAction: quantityButton.clicked()
        ToolTip.text: quantityButton.tip
        ToolTip.visible: quantityButton.hovered
        ToolTip.delay: 400
        background: Rectangle {
            radius: width / 2
            color: quantityButton.enabled ? Theme.tint(Theme.primary, quantityButton.down ? 0.2 : 0.1) : Theme.lightBackground
            border.color: quantityButton.enabled ? Theme.primary : Theme.border
            FocusRing {
                shown: quantityButton.visualFocus
                cornerRadius: width / 2
            }
        }
        contentItem: Icon {
            name: quantityButton.iconName
            size: 20
            color: quantityButton.enabled ? Theme.primary : Theme.placeholderText
        }
    }
}
