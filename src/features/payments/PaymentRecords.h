#pragma once

#include "core/api/ApiCall.h"
#include "core/api/JsonRead.h"

#include <QObject>
#include <QString>
#include <QHash>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// What the payment screen is opened with: the appointment (the path's
// number), the clinic whose accounts it lists, the doctor's name and the fee.
struct FeePaymentArgs
{
    qint64 appointmentId = 0;
    QString clinicId = QStringLiteral("default");
    QString doctorName;
    double fee = 5000;

    bool operator==(const FeePaymentArgs &) const = default;
};

// The doctor's name when the route gives none: "الطبيب المعالج".
QString defaultPaymentDoctorName();
// The arguments from a route's query (decoded values): "clinicId" (default
// "default"), "doctor" (default defaultPaymentDoctorName()) and "fee" read as
// a decimal (default 5000 when missing, not a number, or not finite).
FeePaymentArgs feePaymentArgs(qint64 appointmentId, const QHash<QString, QString> &query);

// One of the clinic's payment accounts, or its cash desk.
struct PaymentMethod
{
    Q_GADGET
    // Whole numbers reach QML as double (a JavaScript number, exact to 2^53).
    Q_PROPERTY(double id READ idValue)
    Q_PROPERTY(QString providerType MEMBER providerType)
    Q_PROPERTY(QString providerDisplay MEMBER providerDisplay)
    Q_PROPERTY(QString accountName MEMBER accountName)
    Q_PROPERTY(QString accountNumber MEMBER accountNumber)
    Q_PROPERTY(QString bankName MEMBER bankName)
    Q_PROPERTY(QString instructions MEMBER instructions)
    // providerType is "cash_desk": paid in cash at the clinic.
    Q_PROPERTY(bool isCashDesk READ isCashDesk)
    // A transfer account with a number to copy and show.
    Q_PROPERTY(bool showsAccountNumber READ showsAccountNumber)
    QML_VALUE_TYPE(paymentMethod)

public:
    qint64 id = 0;
    QString providerType = QStringLiteral("cash_desk");
    QString providerDisplay;
    QString accountName;
    QString accountNumber;
    QString bankName;
    QString instructions;
    // The place in the server's list: two accounts may share an id, and
    // each is still its own row.
    int position = 0;

    double idValue() const { return double(id); }
    bool isCashDesk() const { return providerType == QLatin1String("cash_desk"); }
    bool showsAccountNumber() const { return !isCashDesk() && !accountNumber.isEmpty(); }

    bool operator==(const PaymentMethod &) const = default;
};

// The label of a method without "provider_display": "طريقة دفع".
QString defaultProviderDisplay();

// "id" (0 when missing or not a whole number), "provider" ("cash_desk"),
// "provider_display" (defaultProviderDisplay()), "account_name",
// "account_number", "bank_name", "instructions" (each "" when missing or
// null); every text taken in its text form.
PaymentMethod readPaymentMethod(const json::ObjectReader &reader);
// The methods of an envelope's "data", in the server's order (null: none);
// nothing when it is not a list of objects.
std::optional<QList<PaymentMethod>> readPaymentMethods(const json::Json &data);

// The state of the appointment's latest payment.
struct PaymentStatus
{
    Q_GADGET
    Q_PROPERTY(bool hasPayment MEMBER hasPayment)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString statusDisplay MEMBER statusDisplay)
    Q_PROPERTY(QString transactionReference MEMBER transactionReference)
    Q_PROPERTY(bool hasRejectionReason READ hasRejectionReason)
    Q_PROPERTY(QString rejectionReason READ rejectionReasonText)
    // "verified", "rejected", or "pending" for every other status.
    Q_PROPERTY(QString tone READ tone)
    QML_VALUE_TYPE(paymentStatus)

public:
    bool hasPayment = false;
    QString status = QStringLiteral("none");
    QString statusDisplay;
    QString transactionReference;
    std::optional<QString> rejectionReason;

    bool hasRejectionReason() const { return rejectionReason.has_value(); }
    QString rejectionReasonText() const { return rejectionReason.value_or(QString()); }
    QString tone() const;

    bool operator==(const PaymentStatus &) const = default;
};

// hasPayment false, "none", "غير مسدد", no reference.
PaymentStatus emptyPaymentStatus();
// hasPayment: "has_payment" is the JSON literal true, or "id" is present and
// not null. "status" defaults to "pending" with a payment and "none"
// without; "status_display" to "بانتظار التحقق" or "غير مسدد";
// "transaction_reference" to ""; "rejection_reason" is absent when missing
// or null.
PaymentStatus readPaymentStatus(const json::ObjectReader &reader);
// The status of an envelope's "data"; nothing when it is not an object.
std::optional<PaymentStatus> readPaymentStatusData(const json::Json &data);

// The banner's lines: "حالة الدفعة: {statusDisplay}", then for a rejection
// with a reason "سبب الرفض: {reason}", then with a reference
// "رقم الإشعار: {reference}".
QString paymentStateLine(const PaymentStatus &status);
QString rejectionLine(const PaymentStatus &status); // "" when it shows none
QString referenceLine(const PaymentStatus &status); // "" when it shows none

// The amount as sent: the decimal's shortest text with at least one
// fractional digit (5000 -> "5000.0", 5000.5 -> "5000.5").
QString paymentAmountText(double fee);
// The fee as the card shows it: rounded, without decimals, then " YER".
QString feeDisplayText(double fee);
// "CASH-ON-ARRIVAL": the reference of a cash-desk payment.
inline const QString cashOnArrivalReference = QStringLiteral("CASH-ON-ARRIVAL");

// What a payment notice carries.
struct PaymentSubmission
{
    qint64 appointmentId = 0;
    std::optional<qint64> methodId; // sent only when 1 or more
    QString providerType;
    QString receiptPath; // "" when no file was picked
    QString reference;   // as typed; trimmed when sent
    double amount = 0;
};

// The multipart form of POST "api/appointments/{id}/submit-payment/", in this
// order: "provider_type", "transaction_reference" (CASH-ON-ARRIVAL for the
// cash desk, else the trimmed reference), "amount" (paymentAmountText),
// "payment_method_id" (only for an id of 1 or more), "sender_name" "",
// "sender_phone" "", and the file part "receipt_image" when a file was
// picked (also for the cash desk).
MultipartForm paymentForm(const PaymentSubmission &submission);
// "api/appointments/{id}/submit-payment/".
QString submitPaymentPath(qint64 appointmentId);

// The payment texts for the screens.
class PaymentTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static QString fee(double fee) { return feeDisplayText(fee); }
    Q_INVOKABLE static QString stateLine(const qelora::PaymentStatus &status) { return paymentStateLine(status); }
    Q_INVOKABLE static QString rejection(const qelora::PaymentStatus &status) { return rejectionLine(status); }
    Q_INVOKABLE static QString reference(const qelora::PaymentStatus &status) { return referenceLine(status); }
};

} // namespace qelora
