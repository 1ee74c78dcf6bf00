import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The new request for quotation ("/marketplace/rfq/new"): the item's name,
// the quantity (digits only), the destination and the specifications, then
// the button that publishes it to the suppliers. The fields start at their
// defaults with every opening. Published: a green bar and back to where the
// form was opened from; refused: the server's words in the form, every
// field as typed. A visitor is invited to sign in instead of publishing.
ScreenPage {
    id: page
    objectName: "rfqFormScreen"
    readonly property bool signedIn: App.auth.isAuthenticated
    title: qsTr("طلب دواء أو مستلزم خاص")
    branded: true
    bar.logoSize: 28
    bar.brandedTitleName: "rfqFormTitle"
    bar.titleName: "rfqFormTitle"

    readonly property RfqForm form: RfqForm {
        onPublished: {
            App.snack(qsTr("تم إرسال الطلب لجميع الموردين المعتمدين"), Theme.success, 4000)
            App.router.back()
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(flick.width - 32, 720)
            x: (flick.width - column.width) / 2
            y: 20
            spacing: 16

            AppTextField {
                id: titleField
                objectName: "rfqTitleField"
                Layout.fillWidth: true
                label: qsTr("اسم الدواء أو المستلزم المطلوب *")
                iconName: "medication"
                text: page.form.title
                onTextChanged: page.form.title = titleField.text
            }
            AppTextField {
                id: quantityField
                objectName: "rfqQuantityField"
                Layout.fillWidth: true
                label: qsTr("الكمية المطلوبة *")
                iconName: "inventory_2"
                leftToRight: true
                inputMethodHints: Qt.ImhDigitsOnly
                text: page.form.quantity
                onTextChanged: page.form.quantity = quantityField.text
                // Whole numbers without sign or decimal point.
                readonly property RegularExpressionValidator digits: RegularExpressionValidator {
                    regularExpression: /[0-9]*/
                }
                Component.onCompleted: quantityField.input.validator = quantityField.digits
            }
            AppTextField {
                id: cityField
                objectName: "rfqCityField"
                Layout.fillWidth: true
                label: qsTr("المدينة / المحافظة المقصودة *")
                iconName: "location_on"
                text: page.form.destination
                onTextChanged: page.form.destination = cityField.text
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Label {
                    id: specsLabel
                    text: qsTr("المواصفات، التركيز والشركة المطلوبة")
                    color: Theme.darkText
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    Accessible.ignored: true
                }
                Rectangle {
                    Layout.fillWidth: true
                    // Four lines of text.
                    implicitHeight: Math.max(specsArea.implicitHeight, 4 * specsArea.font.pixelSize * 1.6 + 28)
                    radius: 12
                    color: Theme.surface
                    border.color: specsArea.activeFocus ? Theme.primary : Theme.border
                    border.width: specsArea.activeFocus ? 2 : 1
                    TextArea {
                        id: specsArea
                        objectName: "rfqSpecsField"
                        anchors.fill: parent
                        leftPadding: 16
                        rightPadding: 16
                        topPadding: 14
                        bottomPadding: 14
                        text: page.form.specifications
                        onTextChanged: page.form.specifications = specsArea.text
                        color: Theme.darkText
                        font.pixelSize: Theme.fontBodyLarge
                        wrapMode: TextEdit.Wrap
                        background: null
                        horizontalAlignment: TextEdit.AlignRight
                        LayoutMirroring.enabled: false
                        Accessible.name: specsLabel.text
                        // Tab moves on to the next control rather than into the text.
                        Keys.onTabPressed: event => {
                            const next = specsArea.nextItemInFocusChain(true)
                            if (next)
                                next.forceActiveFocus(Qt.TabFocusReason)
                            event.accepted = true
                        }
                    }
                }
            }

            ErrorBox {
                objectName: "rfqFormError"
                Layout.fillWidth: true
                text: page.form.failure
            }

            PrimaryButton {
                id: publishButton
                objectName: "publishRfqButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: page.signedIn
                implicitHeight: 50
                text: qsTr("نشر الطلب لشبكة الموردين")
                iconName: "send"
                busy: page.form.running
                onClicked: page.form.submit()
            }

            SignInPrompt {
                objectName: "signInPrompt"
                Layout.preferredWidth: Math.min(column.width, 420)
                Layout.alignment: Qt.AlignHCenter
                visible: !page.signedIn
                text: qsTr("سجل الدخول لنشر طلبك لشبكة الموردين")
                buttonIcon: "login"
            }
        }
    }
}
