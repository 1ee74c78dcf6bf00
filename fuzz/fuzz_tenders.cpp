// Drug tender replies through their readers: the requests with their quotes,
// the card texts (the badge follows quotes_count, never the list), the
// amounts and the body a form would publish from a request's fields.
#include "FuzzInput.h"

#include "core/api/ApiFailure.h"
#include "features/tenders/RfqRequest.h"

using namespace qelora;

namespace {

// Takes the outcome of one parse and checks relations that must hold for any input that was read;
// a reply the reader refuses ends the check without a failure.
void checkRequests(const json::Json &reply)
{
    const auto requests = readRfqRequests(reply);
    // The whole results are compared, so two refusals count as equal too, and the reader may not
    // depend on anything left over from an earlier call.
    fuzz::require(readRfqRequests(reply) == requests);
    if (reply.is_null())
        fuzz::require(requests && requests->isEmpty());
    if (!requests)
        return;
    for (const RfqRequest &request : *requests) {
        fuzz::require(request.badgeText().startsWith(QString::number(request.quotesCount)));
        fuzz::require(request.cardLine().contains(QString::number(request.requiredQuantity)));
        fuzz::require(request.cardLine().endsWith(request.destinationCity));
        // This holds in both directions: a target price without text fails just as text without a
        // target price does.
        fuzz::require(request.targetPriceText().isEmpty() == !request.targetUnitPrice);
        fuzz::require(request.quoteList().size() == request.quotes.size());
        for (const RfqQuote &quote : request.quotes) {
            fuzz::require(!quote.priceText().isEmpty());
            fuzz::require(!quote.storeName().isEmpty());
            // The raw value is trimmed first, so a date of only blanks must also give an empty
            // text.
            fuzz::require(quote.validUntilText().isEmpty() == quote.quoteValidUntil.trimmed().isEmpty());
        }
        const json::Json body = rfqRequestBody(
            RfqEntry{request.title, QString::number(request.requiredQuantity), request.destinationCity,
                     request.specificationsText()});
        fuzz::require(body.size() == 4);
        // The quantity passes through text here: -5 becomes "-5" and must come out as null, while
        // 0 must not.
        fuzz::require(body.at("required_quantity").is_null() == (request.requiredQuantity < 0));
        (void)body.dump();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto envelope = fuzz::jsonOf(data, size);
    if (!envelope)
        return 0;
    const json::Json *payload = successEnvelopeData(*envelope);
    // When no success payload is found, the whole document is taken as the reply, so bare JSON
    // reaches the reader as well as wrapped JSON.
    const json::Json &reply = payload ? *payload : *envelope;
    checkRequests(reply);
    return 0;
}
