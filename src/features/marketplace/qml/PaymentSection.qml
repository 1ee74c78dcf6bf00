pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// The payment section of an order awaiting payment: the store's accounts
// (each with a button that copies its number) and, once they have loaded,
// the button that opens the receipt sheet.
ColumnLayout {
    id: section
    objectName: "paymentSection"
    // The order page's proof: the store's accounts and the entries.
    property PaymentProofForm form: null

    signal attachRequested()

    spacing: 14

    AppCard {
        id: accountsCard
        objectName: "storeAccountsCard"
        Layout.fillWidth: true
        implicitHeight: accountsColumn.implicitHeight + 2 * accountsCard.padding
        ColumnLayout {
            id: accountsColumn
            width: parent.width
            spacing: 10
            Label {
                id: accountsTitle
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: accountsTitle.text
                text: qsTr("حسابات البائع المعتمدة للسداد:")
                color: Theme.darkText
                font.pixelSize: Theme.fontSubtitle
                font.bold: true
                wrapMode: Text.WordWrap
            }
            BusyIndicator {
                objectName: "storeAccountsLoading"
                Layout.alignment: Qt.AlignHCenter
                visible: section.form !== null && !section.form.accounts.loaded
                running: visible
                Accessible.name: qsTr("جارٍ تحميل الحسابات")
            }
            Label {
                objectName: "noStoreAccounts"
                Layout.fillWidth: true
                visible: section.form !== null && section.form.accounts.loaded && section.form.accounts.count === 0
                text: qsTr("يرجى التواصل مع البائع لتزويدكم بالحسابات.")
                color: Theme.secondaryText
                font.pixelSize: Theme.fontBody
                wrapMode: Text.WordWrap
            }
            Repeater {
                model: section.form ? section.form.accounts : null
                delegate: RowLayout {
                    id: accountRow
                    objectName: "storeAccountRow"
                    required property string rowTitle
                    required property string accountNumber
                    Layout.fillWidth: true
                    spacing: 10
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            objectName: "accountTitle"
                            Layout.fillWidth: true
                            text: accountRow.rowTitle
                            color: Theme.darkText
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                            wrapMode: Text.WordWrap
                        }
                        Label {
                            objectName: "accountNumber"
                            Layout.fillWidth: true
                            // The number reads left to right inside the Arabic line.
                            text: "\u2066" + accountRow.accountNumber + "\u2069"
                            color: Theme.secondaryText
                            font.pixelSize: Theme.fontBody
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.WrapAnywhere
                        }
                    }
                    RoundButton {
                        id: copyButton
                        objectName: "copyAccountButton"
                        implicitWidth: 42
                        implicitHeight: 42
                        flat: true
                        focusPolicy: Qt.StrongFocus
                        readonly property string tip: qsTr("نسخ رقم الحساب %1").arg(accountRow.accountNumber)
                        ToolTip.text: copyButton.tip
                        ToolTip.visible: copyButton.hovered
                        ToolTip.delay: 400
                        Accessible.name: copyButton.tip
                        Accessible.onPressAction: copyButton.clicked()
                        onClicked: {
                            Desktop.copyText(accountRow.accountNumber)
                            App.snack(qsTr("تم نسخ رقم الحساب"), Theme.success, 4000)
                        }
                        background: Rectangle {
                            radius: width / 2
                            color: Theme.tint(Theme.fixedBlue, copyButton.down ? 0.2 : 0.1)
                            FocusRing {
                                shown: copyButton.visualFocus
                                cornerRadius: width / 2
                            }
                        }
                        contentItem: Icon { name: "content_copy"; size: 20; color: Theme.fixedBlue }
                    }
                }
            }
        }
    }

    GreenButton {
        objectName: "attachProofButton"
        Layout.fillWidth: true
        visible: section.form !== null && section.form.accounts.loaded
        text: qsTr("إرفاق سند التحويل / الحوالة الآن")
        iconName: "upload"
        onClicked: section.attachRequested()
    }
}
