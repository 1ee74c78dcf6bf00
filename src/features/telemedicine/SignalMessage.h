#pragma once

#include "core/api/JsonRead.h"
#include "features/telemedicine/engine/MediaEngine.h"

#include <QList>
#include <QString>

namespace qelora {

// One message of a video visit's signalling relay, in either direction:
// {"sdp_type": "offer" | "answer" | "ice_candidate", "payload": {...}}.
struct SignalMessage
{
    enum class Kind { Offer, Answer, IceCandidate, Other };

    Kind kind = Kind::Other;
    telemedicine::SessionDescription description; // offer and answer
    telemedicine::IceCandidate candidate;         // ice_candidate
};

// The signalling endpoints of an appointment's session.
QString signalPath(const QString &appointmentId);
QString sessionStatusPath(const QString &appointmentId);

// The messages of a poll's "data", in order. Null gives none. A message of
// another kind, or whose payload lacks what its kind needs, reads as Other
// (skipped when applied) without affecting the others.
QList<SignalMessage> readSignalMessages(const json::Json &data);

// The bodies the patient's side posts.
json::Json answerSignal(const telemedicine::SessionDescription &answer);
json::Json candidateSignal(const telemedicine::IceCandidate &candidate);
json::Json endSessionBody();

// A call's duration as minutes ":" seconds, each at least two digits:
// 65 → "01:05", 3600 → "60:00", 6000 → "100:00".
QString callDurationText(qint64 seconds);

} // namespace qelora
