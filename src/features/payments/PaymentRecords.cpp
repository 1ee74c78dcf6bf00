/*
 * Turns route queries and server replies into payment records, and payment records into banner
 * lines and the form that is sent. The readers fill gaps with defaults, so the text functions can
 * use the fields without further checks. A status is read from "data", then worded by the line
 * functions; a submission takes the other direction through paymentForm() and submitPaymentPath().
 * The functions share no changing state.
 */
#include "features/payments/PaymentRecords.h"

#include "core/ui/Format.h"

#include <QCoreApplication>

#include <cmath>

namespace qelora {

namespace {

constexpr const char *kRecordsContext = "qelora::PaymentRecords";

// The caller must wrap the source text in QT_TRANSLATE_NOOP with the same context, since the
// translation tools cannot see a text that arrives through a variable.
QString recordText(const char *source)
{
    return QCoreApplication::translate(kRecordsContext, source);
}

} // namespace

QString defaultPaymentDoctorName()
{
    return recordText(QT_TRANSLATE_NOOP("qelora::PaymentRecords", "الطبيب المعالج"));
}

// The defaults for the clinic and the doctor apply only when the key is missing: "doctor" with an
// empty value gives an empty name. A fee that cannot be used leaves the default of the struct in
// place, while zero or a negative number is taken as it is.
FeePaymentArgs feePaymentArgs(qint64 appointmentId, const QHash<QString, QString> &query)
{
    FeePaymentArgs args;
    args.appointmentId = appointmentId;
    args.clinicId = query.value(QStringLiteral("clinicId"), QStringLiteral("default"));
    args.doctorName = query.value(QStringLiteral("doctor"), defaultPaymentDoctorName());
    if (query.contains(QStringLiteral("fee"))) {
        const std::optional<double> fee = json::parseDecimal(query.value(QStringLiteral("fee")));
        if (fee && std::isfinite(*fee))
            args.fee = *fee;
    }
    return args;
}

QString defaultProviderDisplay()
{
    return recordText(QT_TRANSLATE_NOOP("qelora::PaymentRecords", "طريقة دفع"));
}

PaymentMethod readPaymentMethod(const json::ObjectReader &reader)
{
    PaymentMethod method;
    method.id = reader.integer("id", 0);
    method.providerType = reader.text("provider", QStringLiteral("cash_desk"));
    method.providerDisplay = reader.text("provider_display", defaultProviderDisplay());
    method.accountName = reader.text("account_name");
    method.accountNumber = reader.text("account_number");
    method.bankName = reader.text("bank_name");
    method.instructions = reader.text("instructions");
    return method;
}

std::optional<QList<PaymentMethod>> readPaymentMethods(const json::Json &data)
{
    auto methods = json::readRecordList(data, readPaymentMethod);
    if (methods) {
        // The position takes part in operator==, so two accounts with identical fields still
        // compare as different.
        for (qsizetype i = 0; i < methods->size(); ++i)
            (*methods)[i].position = int(i);
    }
    return methods;
}

// The status "none" also gives "pending", so a caller that must tell a missing payment apart needs
// hasPayment.
QString PaymentStatus::tone() const
{
    if (status == QLatin1String("verified") || status == QLatin1String("rejected"))
        return status;
    return QStringLiteral("pending");
}

PaymentStatus emptyPaymentStatus()
{
    PaymentStatus status;
    status.statusDisplay = recordText(QT_TRANSLATE_NOOP("qelora::PaymentRecords", "غير مسدد"));
    return status;
}

// Works in layers: the values for no payment, then those for a payment awaiting verification, then
// whatever the server sent. A reply with only "id": 7 ends as hasPayment true and status
// "pending".
PaymentStatus readPaymentStatus(const json::ObjectReader &reader)
{
    PaymentStatus status = emptyPaymentStatus();
    // Either sign is enough, so a record with an "id" counts as a payment even when "has_payment"
    // is false.
    status.hasPayment = reader.trueOnlyWhenTrue("has_payment") || reader.has("id");
    if (status.hasPayment) {
        status.status = QStringLiteral("pending");
        status.statusDisplay = recordText(QT_TRANSLATE_NOOP("qelora::PaymentRecords", "بانتظار التحقق"));
    }
    // The value set so far is passed as the default, so these two lines must come after the block
    // above.
    status.status = reader.text("status", status.status);
    status.statusDisplay = reader.text("status_display", status.statusDisplay);
    status.transactionReference = reader.text("transaction_reference");
    status.rejectionReason = reader.optText("rejection_reason");
    return status;
}

std::optional<PaymentStatus> readPaymentStatusData(const json::Json &data)
{
    return json::readRecord(data, readPaymentStatus);
}

QString paymentStateLine(const PaymentStatus &status)
{
    return recordText(QT_TRANSLATE_NOOP("qelora::PaymentRecords", "حالة الدفعة: %1")).arg(status.statusDisplay);
}

// Both conditions are needed: a reason sent along with the status "pending" gives no line. The
// status is tested as the exact text "rejected".
QString rejectionLine(const PaymentStatus &status)
{
    if (status.status != QLatin1String("rejected") || !status.rejectionReason)
        return {};
    return recordText(QT_TRANSLATE_NOOP("qelora::PaymentRecords", "سبب الرفض: %1")).arg(*status.rejectionReason);
}

QString referenceLine(const PaymentStatus &status)
{
    if (status.transactionReference.isEmpty())
        return {};
    return recordText(QT_TRANSLATE_NOOP("qelora::PaymentRecords", "رقم الإشعار: %1")).arg(status.transactionReference);
}

QString paymentAmountText(double fee)
{
    return decimalText(fee);
}

QString feeDisplayText(double fee)
{
    return wholeNumberText(fee) + QStringLiteral(" YER");
}

MultipartForm paymentForm(const PaymentSubmission &submission)
{
    const bool cashDesk = submission.providerType == QLatin1String("cash_desk");
    MultipartForm form;
    form.fields.append({QStringLiteral("provider_type"), submission.providerType});
    // For the cash desk anything typed as a reference is dropped in favour of the fixed text.
    form.fields.append({QStringLiteral("transaction_reference"),
                        cashDesk ? cashOnArrivalReference : submission.reference.trimmed()});
    form.fields.append({QStringLiteral("amount"), paymentAmountText(submission.amount)});
    // The optional is tested before it is read, as reading an empty one is undefined.
    // readPaymentMethod() gives the id 0 when the server sent none, and the lower bound keeps that
    // 0 out of the form.
    if (submission.methodId && *submission.methodId >= 1)
        form.fields.append({QStringLiteral("payment_method_id"), QString::number(*submission.methodId)});
    form.fields.append({QStringLiteral("sender_name"), QString()});
    form.fields.append({QStringLiteral("sender_phone"), QString()});
    // Only the path is put into the form here; the file is not opened or checked at this point.
    if (!submission.receiptPath.isEmpty())
        form.files.append(FilePart{QStringLiteral("receipt_image"), submission.receiptPath});
    return form;
}

// The path is relative, without a leading slash: the id 42 gives
// "api/appointments/42/submit-payment/".
QString submitPaymentPath(qint64 appointmentId)
{
    return QStringLiteral("api/appointments/%1/submit-payment/").arg(appointmentId);
}

} // namespace qelora
