// Any reply body through the envelope readers and the failure texts, as a
// success and as a refused status.
#include "FuzzInput.h"

#include "core/api/ApiFailure.h"

using namespace qelora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ApiResponse response;
    response.status = size > 0 ? 200 + data[0] % 400 : 200;
    response.body = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    if (auto json = fuzz::jsonOf(data, size)) {
        response.json = std::move(*json);
        response.isJson = true;
    }

    const bool success = response.isSuccessEnvelope();
    const json::Json &payload = response.data();
    // The two ways of reaching the data agree.
    const json::Json *viaEnvelope = successEnvelopeData(response.json);
    fuzz::require(success == (viaEnvelope != nullptr));
    fuzz::require(!success || *viaEnvelope == payload);

    const auto message = response.message();
    const QString fallback = QStringLiteral("تعذر إكمال الطلب");
    const ApiFailure failure = ApiFailure::fromEnvelope(response, fallback);
    fuzz::require(!failure.message.isEmpty() || (message && message->isEmpty()));

    for (const Failure &f : {Failure{HttpFailure{HttpFailureKind::BadResponse, QString(), response}},
                             Failure{failure}}) {
        fuzz::require(!describeFailure(f).isEmpty() || (message && message->isEmpty()));
        (void)failureTextForm(f);
    }
    return 0;
}
