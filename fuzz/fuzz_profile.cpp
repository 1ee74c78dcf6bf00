// Patient profiles and token renewal replies.
#include "FuzzInput.h"

#include "core/api/RenewalClient.h"
#include "core/session/UserProfile.h"

#include <QUrl>

using namespace qelora;

// Reads the same JSON value as a patient profile and as a renewal reply, without unwrapping an
// envelope, and requires that any picture address is valid and any token found is not empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto value = fuzz::jsonOf(data, size);
    if (!value)
        return 0;
    const UserProfile profile = parseUserProfile(*value);
    fuzz::require(parseUserProfile(*value) == profile);
    const QUrl base(QStringLiteral("https://127.0.0.1:8443/api/"));
    if (const auto picture = pictureUrl(profile, base))
        fuzz::require(picture->isValid());

    if (const auto token = RenewalClient::accessTokenOf(*value))
        fuzz::require(!token->isEmpty());
    return 0;
}
