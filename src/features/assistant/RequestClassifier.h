#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qelora {

// Where a typed request of the assistant leads.
namespace VoiceIntent {
Q_NAMESPACE
QML_NAMED_ELEMENT(VoiceIntentTarget)
enum class Target {
    bookDoctor,
    openDossier,
    openPills,
    openEmergency,
    openPassport,
    openVitals,
    generalSearch,
};
Q_ENUM_NS(Target)
} // namespace VoiceIntent
using VoiceIntentTarget = VoiceIntent::Target;

// The request as it is compared: lower case, surrounding white space dropped.
QString normalisedRequest(const QString &text);

// The target of a request: the groups of words are tried in a fixed order
// (emergency, passport, medicines, medical file, vital signs, doctors); the
// first word found anywhere in the request, as a plain run of characters,
// decides. Anything else is a general search.
VoiceIntentTarget classifyRequest(const QString &text);

// The line that tells what is being opened for a target.
QString intentStatusText(VoiceIntentTarget target);

// The text to search for: for a doctor's booking the request without the
// verbs of asking ("أشتي", "احجز", "ابحث"); for a general search the request
// itself; nothing for the other targets.
QString intentSearchText(VoiceIntentTarget target, const QString &text);

// The directory's specialty key that a request names ("عظام" gives
// "orthopedics"), or an empty string when it names none.
QString requestedSpecialty(const QString &text);

} // namespace qelora
