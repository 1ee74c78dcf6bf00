pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qelora

// Paying an appointment's consultation fee ("/payment/:appointmentId?clinicId=&doctor=&fee="):
// the state of an earlier payment, the fee, the clinic's accounts to choose
// from, the transfer's reference and receipt, and the button that sends the
// notice. A refused notice keeps every entry and says why above the button.
ScreenPage {
    id: page
    objectName: "feePaymentScreen"
    title: qsTr("سداد رسوم الكشف الطبي")
    branded: true
    bar.brandedTitleName: "feePaymentTitle"
    bar.titleName: "feePaymentTitle"
    ground: Theme.lightBackground

    readonly property var params: page.route && page.route.params ? page.route.params : ({})
    readonly property real appointmentId: page.params.appointmentId !== undefined ? page.params.appointmentId : 0
    readonly property string clinicId: page.params.clinicId !== undefined ? page.params.clinicId : "default"
    readonly property string doctorName: page.params.doctor !== undefined ? page.params.doctor : qsTr("الطبيب المعالج")
    readonly property real fee: page.params.fee !== undefined ? page.params.fee : 5000

    readonly property PaymentMethodsModel methods: PaymentMethodsModel {
        clinicId: page.clinicId
    }
    readonly property PaymentStatusView paymentState: PaymentStatusView {
        appointmentId: page.appointmentId
    }
    readonly property FeePaymentForm form: FeePaymentForm {
        appointmentId: page.appointmentId
        fee: page.fee
        onInvalid: message => App.snack(message, Theme.alert, 4000)
        onSent: {
            App.snack(qsTr("تم إرسال إشعار السداد بنجاح إلى المستشفى للمراجعة والاعتماد"), Theme.success, 4000)
            if (page.StackView.status === StackView.Active)
                App.router.back()
        }
    }
    readonly property FilePicker picker: FilePicker {
        title: qsTr("اختيار صورة سند الإيداع")
        filterLabel: page.form.fileFilterLabel
        extensions: page.form.fileExtensions
        onPicked: path => page.form.chooseReceipt(path)
    }

    function copyAccount(accountNumber: string) {
        Desktop.copyText(accountNumber)
        App.snack(qsTr("تم نسخ رقم الحساب (%1) للحافظة بنجاح").arg(accountNumber), Theme.success, 2000)
    }

    Flickable {
        id: flick
        objectName: "feePaymentFlick"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: PageScrollBar {}

        ColumnLayout {
            id: column
            y: 20
            width: Math.min(flick.width - 32, 860)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            PaymentStatusBanner {
                Layout.fillWidth: true
                visible: page.paymentState.shown
                status: page.paymentState.status
            }

            // The fee.
            AppCard {
                id: feeCard
                objectName: "feeCard"
                Layout.fillWidth: true
                RowLayout {
                    width: parent.width
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("رسوم كشف واستشارة العيادة")
                            color: Theme.secondaryText
                            font.pixelSize: Theme.fontSmall
                            wrapMode: Text.WordWrap
                        }
                        Label {
                            objectName: "feeDoctorName"
                            Layout.fillWidth: true
                            text: qsTr("د. %1").arg(page.doctorName)
                            color: Theme.darkText
                            font.pixelSize: Theme.fontBodyLarge
                            font.bold: true
                            wrapMode: Text.WordWrap
                        }
                    }
                    Label {
                        objectName: "feeAmount"
                        text: PaymentTexts.fee(page.fee)
                        color: Theme.success
                        font.pixelSize: Theme.fontTitleLarge
                        font.bold: true
                    }
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 6
                Accessible.role: Accessible.Heading
                text: qsTr("1. اختر حساب المستشفى أو المحفظة للتحويل *")
                color: Theme.darkText
                font.pixelSize: Theme.fontBody
                font.bold: true
                wrapMode: Text.WordWrap
            }

            BusyIndicator {
                id: methodsSpinner
                objectName: "paymentMethodsLoading"
                Layout.alignment: Qt.AlignHCenter
                visible: methodsSpinner.running
                running: page.methods.load !== null && page.methods.load.loading && page.methods.count === 0
            }
            Label {
                objectName: "paymentMethodsEmpty"
                Layout.fillWidth: true
                visible: page.methods.count === 0 && !(page.methods.load !== null && page.methods.load.loading)
                text: qsTr("لا توجد حسابات دفع مفعلة للمستشفى حالياً.")
                color: Theme.secondaryText
                font.pixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Repeater {
                objectName: "paymentMethodList"
                model: page.methods
                delegate: PaymentMethodCard {
                    required property paymentMethod record
                    required property int index
                    objectName: "paymentMethodCard" + index
                    Layout.fillWidth: true
                    method: record
                    selected: page.form.hasSelection && page.form.selectedMethod.id === record.id
                    onClicked: page.form.select(record)
                    onCopyRequested: accountNumber => page.copyAccount(accountNumber)
                }
            }

            // The transfer's receipt.
            ColumnLayout {
                objectName: "receiptSection"
                Layout.fillWidth: true
                Layout.topMargin: 6
                visible: page.form.needsReceipt
                spacing: 12
                Label {
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    text: qsTr("2. بيانات سند التحويل البنكي أو المحفظة *")
                    color: Theme.darkText
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
                AppTextField {
                    id: referenceField
                    objectName: "paymentReferenceField"
                    Layout.fillWidth: true
                    label: qsTr("رقم الإشعار أو رقم الحوالة (Ref Number) *")
                    iconName: "receipt_long"
                    leftToRight: true
                    text: page.form.reference
                    onTextChanged: page.form.reference = referenceField.text
                }
                Button {
                    id: attachButton
                    objectName: "attachReceiptButton"
                    Layout.fillWidth: true
                    implicitHeight: Math.max(Theme.scaled(48), attachButton.implicitContentHeight + 20)
                    // The whole height is the frame (the style would inset it).
                    topInset: 0
                    bottomInset: 0
                    text: page.form.receiptLabel
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: page.form.receiptChosen
                                     ? qsTr("السند المرفق: %1، اختيار ملف آخر").arg(page.form.receiptLabel)
                                     : attachButton.text
                    Accessible.onPressAction: attachButton.clicked()
                    onClicked: page.picker.open()
                    contentItem: RowLayout {
                        spacing: 8
                        Icon {
                            name: "attach_file"
                            size: 22
                            color: Theme.primary
                        }
                        Label {
                            objectName: "receiptFileLabel"
                            Layout.fillWidth: true
                            text: attachButton.text
                            color: page.form.receiptChosen ? Theme.darkText : Theme.primary
                            font.pixelSize: Theme.fontSmall
                            font.bold: true
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.WordWrap
                            elide: Text.ElideMiddle
                            maximumLineCount: 2
                        }
                    }
                    background: Rectangle {
                        radius: 12
                        color: Theme.tint(Theme.primary, attachButton.down ? 0.12 : 0.0)
                        border.color: Theme.primary
                        border.width: 1
                        FocusRing {
                            shown: attachButton.visualFocus
                            cornerRadius: 12
                        }
                    }
                }
            }

            // A refused notice: nothing was sent, in the server's words.
            ErrorBox {
                objectName: "paymentFailure"
                Layout.fillWidth: true
                Layout.topMargin: 6
                text: page.form.failure
            }

            PrimaryButton {
                id: submitButton
                objectName: "submitPaymentButton"
                Layout.fillWidth: true
                Layout.topMargin: 6
                implicitHeight: Theme.scaled(52)
                text: page.form.submitLabel
                busy: page.form.running
                onClicked: page.form.submit()
            }
        }
    }
}
