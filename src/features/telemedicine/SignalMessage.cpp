/*
 * Translates between the relay's JSON and the session's typed messages. Reading goes element by
 * element through readOne, which checks JSON types as it goes, while writing is a plain conversion
 * with no checks. Nothing here keeps state, so the functions can be called in any order.
 */
#include "features/telemedicine/SignalMessage.h"

namespace qelora {

QString signalPath(const QString &appointmentId)
{
    return QStringLiteral("api/telemedicine/session/%1/signal/").arg(appointmentId);
}

QString sessionStatusPath(const QString &appointmentId)
{
    return QStringLiteral("api/telemedicine/session/%1/status/").arg(appointmentId);
}

namespace {

// Yields the text only if the key holds a JSON string; an absent key, a number and null all give
// nullopt, so callers need a single test.
std::optional<QString> stringAt(const json::Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

SignalMessage readOne(const json::Json &value)
{
    // The message starts as Other and each branch assigns kind last, so every early return hands
    // back something that applyNext skips.
    SignalMessage message;
    if (!value.is_object())
        return message;
    const std::optional<QString> kind = stringAt(value, "sdp_type");
    const auto payloadIt = value.find("payload");
    if (!kind || payloadIt == value.end() || !payloadIt->is_object())
        return message;
    const json::Json &payload = *payloadIt;
    if (*kind == QLatin1String("offer") || *kind == QLatin1String("answer")) {
        const std::optional<QString> sdp = stringAt(payload, "sdp");
        if (!sdp)
            return message;
        message.description.sdp = *sdp;
        // The payload's own type wins; without one the sdp_type stands in, for example "answer".
        message.description.type = stringAt(payload, "type").value_or(*kind);
        message.kind = *kind == QLatin1String("offer") ? SignalMessage::Kind::Offer : SignalMessage::Kind::Answer;
    } else if (*kind == QLatin1String("ice_candidate")) {
        const std::optional<QString> candidate = stringAt(payload, "candidate");
        if (!candidate)
            return message;
        message.candidate.candidate = *candidate;
        message.candidate.sdpMid = stringAt(payload, "sdpMid").value_or(QString());
        const auto indexIt = payload.find("sdpMLineIndex");
        const std::optional<qint64> index = indexIt == payload.end() ? std::nullopt : json::integerOf(*indexIt);
        // An index outside 0 to 1023, or none at all, becomes 0: 1 stays 1, while -1 and 5000 both
        // turn into 0.
        message.candidate.sdpMLineIndex = index && *index >= 0 && *index < 1024 ? int(*index) : 0;
        message.kind = SignalMessage::Kind::IceCandidate;
    }
    return message;
}

} // namespace

QList<SignalMessage> readSignalMessages(const json::Json &data)
{
    QList<SignalMessage> messages;
    if (!data.is_array())
        return messages;
    for (const json::Json &value : data)
        messages.append(readOne(value));
    return messages;
}

json::Json answerSignal(const telemedicine::SessionDescription &answer)
{
    return json::Json{{"sdp_type", "answer"},
                      {"payload", {{"sdp", answer.sdp.toStdString()}, {"type", answer.type.toStdString()}}}};
}

json::Json candidateSignal(const telemedicine::IceCandidate &candidate)
{
    return json::Json{{"sdp_type", "ice_candidate"},
                      {"payload",
                       {{"candidate", candidate.candidate.toStdString()},
                        {"sdpMid", candidate.sdpMid.toStdString()},
                        {"sdpMLineIndex", candidate.sdpMLineIndex}}}};
}

json::Json endSessionBody()
{
    return json::Json{{"action", "end"}};
}

QString callDurationText(qint64 seconds)
{
    // A negative remainder would print a minus sign, so the count is clamped before it is split.
    if (seconds < 0)
        seconds = 0;
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace qelora
