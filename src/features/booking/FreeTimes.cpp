/*
 * Reads the free times out of a server reply and falls back to a fixed evening list when the reply
 * has no usable one.
 */
#include "features/booking/FreeTimes.h"

#include "core/api/ApiFailure.h"

namespace qelora {

const QStringList &fallbackSlots()
{
    // Fourteen times, 20 minutes apart. The list is built once and lives for the run, so the
    // returned reference stays valid.
    static const QStringList times = {
        QStringLiteral("17:00"), QStringLiteral("17:20"), QStringLiteral("17:40"), QStringLiteral("18:00"),
        QStringLiteral("18:20"), QStringLiteral("18:40"), QStringLiteral("19:00"), QStringLiteral("19:20"),
        QStringLiteral("19:40"), QStringLiteral("20:00"), QStringLiteral("20:20"), QStringLiteral("20:40"),
        QStringLiteral("21:00"), QStringLiteral("21:20"),
    };
    return times;
}

namespace {

// Each element of a list in its text form; null elements have none and are
// left out.
QStringList textsOf(const json::Json &list)
{
    QStringList texts;
    for (const json::Json &item : list) {
        if (std::optional<QString> text = json::textForm(item))
            texts.append(*text);
    }
    return texts;
}

} // namespace

QStringList slotsFromReply(const json::Json &envelope)
{
    // Null when the envelope is not a success.
    const json::Json *data = successEnvelopeData(envelope);
    if (!data)
        return fallbackSlots();
    if (data->is_object()) {
        const auto times = data->find("slots");
        // An empty array is an answer and gives no times, not the usual ones. A missing or null
        // "slots" passes on to the last return.
        if (times != data->end() && !times->is_null())
            return times->is_array() ? textsOf(*times) : fallbackSlots();
    }
    // The data may also be the bare list, without an object around it.
    if (data->is_array())
        return textsOf(*data);
    return fallbackSlots();
}

} // namespace qelora
