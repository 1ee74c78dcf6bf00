// The request signature check: only the exact signature of the timestamp and
// body, within the allowed clock skew, is valid; anything else is refused
// without reading past the headers' ends.
#include "FuzzInput.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <httplib.h>

#include <chrono>

#include "core/Crypto.h"
#include "core/Signature.h"

using namespace qelora::sandbox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const SignatureCheck check("fuzz-signing-key");
    const auto now = std::chrono::system_clock::time_point(std::chrono::milliseconds(1'765'000'000'000));

    httplib::Request request;
    const int stampChoice = input.ConsumeIntegralInRange(0, 2);
    std::string timestamp;
    if (stampChoice == 0) {
        timestamp = input.ConsumeRandomLengthString(24);
    } else {
        const auto offset = std::chrono::milliseconds(input.ConsumeIntegralInRange<long long>(-600'000, 600'000));
        timestamp = std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       (now + offset).time_since_epoch()).count());
    }
    const bool multipartHeader = input.ConsumeBool();
    const bool multipartType = input.ConsumeBool();
    const bool honest = input.ConsumeBool();
    std::string forged = input.ConsumeRandomLengthString(80);
    request.body = input.ConsumeRemainingBytesAsString();
    if (multipartHeader)
        request.set_header("X-Is-Multipart", "true");
    if (multipartType)
        request.set_header("Content-Type", "multipart/form-data; boundary=x");
    request.set_header("X-Timestamp", timestamp);
    const bool multipart = multipartHeader && multipartType;
    const std::string expected = check.sign(timestamp, multipart ? std::string() : request.body);
    request.set_header("X-Request-Signature", honest ? expected : forged);

    const SignatureResult result = check.check(request, now);
    if (result == SignatureResult::Valid) {
        // Valid means exactly the expected signature, over a sane timestamp.
        qelora::fuzz::require(request.get_header_value("X-Request-Signature") == expected);
        qelora::fuzz::require(!timestamp.empty() && timestamp.size() <= 15);
    }
    if (honest && stampChoice != 0 && result != SignatureResult::Valid)
        // An honest signature is refused only for its clock skew.
        qelora::fuzz::require(result == SignatureResult::BadTimestamp);

    qelora::fuzz::require(qelora::sandbox::crypto::constantTimeEquals(forged, forged));
    return 0;
}
