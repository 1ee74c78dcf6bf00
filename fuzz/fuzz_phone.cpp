// The phone rules of the client against each other and against the
// server's: what sign-in accepts, registration and the server must read as
// the same number.
#include "FuzzInput.h"

#include "core/Phone.h"
#include "core/session/PhoneRules.h"

using namespace qelora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view raw = fuzz::bytes(data, size);
    const QString text = QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    const QString local = normalizePhone(text);
    const QString registration = registrationPhone(text);
    for (const QChar c : local)
        fuzz::require(c >= QLatin1Char('0') && c <= QLatin1Char('9'));

    // Both ends drop the same prefixes from the same digits (the text as the
    // client would send it, in UTF-8).
    const std::string sent = text.toStdString();
    fuzz::require(sandbox::normalizePhone(sent) == local.toStdString());

    if (isValidYemeniMobile(text)) {
        fuzz::require(local.size() == 9);
        fuzz::require(registration == local);
        fuzz::require(sandbox::isLocalMobile(sandbox::normalizePhone(sent)));
        fuzz::require(isValidYemeniMobile(local));
    }
    return 0;
}
