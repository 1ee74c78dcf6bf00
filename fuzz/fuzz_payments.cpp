// Appointment fee replies through their readers: the clinic's payment
// accounts (each row its own place, the cash desk never showing a number)
// and a payment's state (its defaults by whether there is a payment, the
// banner's lines and tone), with the notice's form over what was read.
#include "FuzzInput.h"

#include "core/api/ApiFailure.h"
#include "features/payments/PaymentRecords.h"

using namespace qelora;

namespace {

// Reads one reply both as a list of payment methods and as a payment's state. Each method that is
// read also fills a submission, so the form builder runs on fuzzed provider types and account
// numbers. The state check works out from the raw JSON whether there is a payment and compares
// that with the reader's answer, then ties the banner lines to the tone.
void checkMethods(const json::Json &reply)
{
    const auto methods = readPaymentMethods(reply);
    fuzz::require(readPaymentMethods(reply) == methods);
    if (reply.is_null())
        fuzz::require(methods && methods->isEmpty());
    if (!methods)
        return;
    for (qsizetype i = 0; i < methods->size(); ++i) {
        const PaymentMethod &method = methods->at(i);
        fuzz::require(method.position == int(i));
        fuzz::require(!method.showsAccountNumber() || !method.isCashDesk());
        fuzz::require(method.showsAccountNumber() == (!method.isCashDesk() && !method.accountNumber.isEmpty()));
        PaymentSubmission submission;
        submission.appointmentId = 1;
        // The method id is set only from 1 upwards; otherwise it stays unset and the form has one
        // field fewer.
        if (method.id >= 1)
            submission.methodId = method.id;
        submission.providerType = method.providerType;
        submission.reference = method.accountNumber;
        submission.amount = 5000;
        const MultipartForm form = paymentForm(submission);
        // The count does not depend on the reference, which is empty when the method has no
        // account number.
        fuzz::require(form.fields.size() == (method.id >= 1 ? 6 : 5));
        fuzz::require(form.fields.first().first == u"provider_type");
        fuzz::require(form.files.isEmpty());
    }
}

void checkStatus(const json::Json &reply)
{
    const auto status = readPaymentStatusData(reply);
    fuzz::require(readPaymentStatusData(reply) == status);
    fuzz::require(status.has_value() == reply.is_object());
    if (!status)
        return;
    // Only a JSON true counts, not 1 or "true". The type is tested first because get<bool>()
    // throws on other types.
    const bool literalTrue = reply.contains("has_payment") && reply.at("has_payment").is_boolean()
                             && reply.at("has_payment").get<bool>();
    const bool hasId = reply.contains("id") && !reply.at("id").is_null();
    // Either sign is enough: has_payment false together with id 7 still counts as a payment, while
    // a null id does not.
    fuzz::require(status->hasPayment == (literalTrue || hasId));
    const QString tone = status->tone();
    fuzz::require(tone == u"verified" || tone == u"rejected" || tone == u"pending");
    fuzz::require(paymentStateLine(*status).endsWith(status->statusDisplay));
    // This runs one way only: a rejected payment may still have an empty rejection line.
    fuzz::require(rejectionLine(*status).isEmpty() || tone == u"rejected");
    fuzz::require(referenceLine(*status).isEmpty() == status->transactionReference.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto envelope = fuzz::jsonOf(data, size);
    if (!envelope)
        return 0;
    const json::Json *payload = successEnvelopeData(*envelope);
    const json::Json &reply = payload ? *payload : *envelope;
    checkMethods(reply);
    checkStatus(reply);
    return 0;
}
