// Branding replies: colours, texts and logo addresses of any shape.
#include "FuzzInput.h"

#include "core/api/ApiFailure.h"
#include "core/branding/Branding.h"

using namespace qelora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto envelope = fuzz::jsonOf(data, size);
    if (!envelope)
        return 0;
    const json::Json *payload = successEnvelopeData(*envelope);
    const Branding branding = parseBranding(payload ? *payload : *envelope);
    // Colours are always usable, whatever the server sent.
    fuzz::require(branding.primary().isValid());
    fuzz::require(branding.accent().isValid());
    (void)branding.nameText();
    (void)branding.logoUrlText();
    (void)branding.splashUrlText();
    return 0;
}
