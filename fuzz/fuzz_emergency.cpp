// Emergency-ID replies through the record's reader and the health pass with
// its machine-readable text; the record's lists through the split and the
// medication safety check; and the raw bytes, a line each, as medications
// and allergies.
#include "FuzzInput.h"

#include "core/api/ApiFailure.h"
#include "core/session/UserProfile.h"
#include "features/emergency/EmergencyRecord.h"
#include "features/emergency/HealthPass.h"
#include "features/medications/MedicationSafety.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QString>
#include <QStringList>

using namespace qelora;

namespace {

// Each input is used twice: as plain text cut into medication and allergy lists, and, when it
// reads as JSON, as a reply for the record and profile readers. The record and profile then make a
// health pass, whose encoded payload is taken apart again and compared with the pass field by
// field. The record's own lists go back through the splitter and the safety check, so both see
// fuzzed lines as well as parsed fields. Most calls are repeated to show that they keep no state
// between runs.
void split(const QString &text)
{
    const QStringList entries = splitMedicalList(text);
    fuzz::require(splitMedicalList(text) == entries);
    for (const QString &entry : entries) {
        fuzz::require(!entry.isEmpty());
        fuzz::require(entry == entry.trimmed());
        // Comma, Arabic comma and hyphen all separate entries, so a name such as B-12 can never
        // come back whole.
        for (QChar c : entry)
            fuzz::require(c != u',' && c != u'\u060C' && c != u'-');
    }
}

void checkSafety(const QStringList &medications, const QStringList &allergies)
{
    const SafetyReport report = checkMedicationSafety(medications, allergies);
    // Pure: the same lists give the same alerts.
    fuzz::require(checkMedicationSafety(medications, allergies) == report);
    fuzz::require(report.hasAlert() == !report.alerts.isEmpty());
    for (const SafetyAlert &alert : report.alerts) {
        // Critical is the only severity accepted here, so a rule that raises a milder alert fails
        // until this check is widened.
        fuzz::require(alert.severity == SafetySeverity::Critical);
        fuzz::require(!alert.title.isEmpty() && !alert.message.isEmpty());
    }
    // Only a medication can raise an alert.
    if (medications.isEmpty())
        fuzz::require(!report.hasAlert());
}

QString textAt(const json::Json &object, const char *key)
{
    // Both at() and get() throw on a missing key or a value of another type, so a misshapen
    // payload stops the run here too.
    return QString::fromStdString(object.at(key).get<std::string>());
}

QStringList textsAt(const json::Json &object, const char *key)
{
    QStringList texts;
    for (const json::Json &item : object.at(key))
        texts.append(QString::fromStdString(item.get<std::string>()));
    return texts;
}

// The payload is the prefix QELORA:, a JSON object, a colon and 16 hex digits. Each part is cut
// out and checked on its own.
void checkPayload(const HealthPass &pass)
{
    const QString payload = encodeHealthPassPayload(pass);
    fuzz::require(pass.payload() == payload);
    fuzz::require(payload.startsWith(QLatin1String("QELORA:")));
    // The JSON has colons of its own, but the hex digits have none, so the last colon is the one
    // before the checksum.
    const qsizetype last = payload.lastIndexOf(QLatin1Char(':'));
    // The prefix fills positions 0 to 6, so a last colon beyond 7 means that the middle is not
    // empty.
    fuzz::require(last > 7 && payload.size() - last - 1 == 16);
    const QByteArray middle = payload.sliced(7, last - 7).toUtf8();
    // The checksum covers the UTF-8 bytes of the JSON alone, without the prefix, and keeps 16 of
    // SHA-256's 64 hex digits.
    const QByteArray digest = QCryptographicHash::hash(middle, QCryptographicHash::Sha256).toHex().left(16);
    fuzz::require(payload.sliced(last + 1) == QString::fromLatin1(digest));

    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches.
    const auto object = json::Json::parse(middle.constData(), middle.constData() + middle.size(), nullptr, false);
    // The eleven members are the ones compared below; adding a field to the payload means changing
    // this count as well.
    fuzz::require(!object.is_discarded() && object.is_object() && object.size() == 11);
    fuzz::require(object.at("app") == "QELORA" && object.at("ver") == "1.0");
    fuzz::require(textAt(object, "pid") == pass.patientCode);
    fuzz::require(textAt(object, "name") == pass.name);
    fuzz::require(textAt(object, "phone") == pass.phone);
    fuzz::require(textAt(object, "bg") == pass.bloodGroup);
    fuzz::require(textsAt(object, "allergies") == pass.allergies);
    fuzz::require(textsAt(object, "chronic") == pass.chronicConditions);
    fuzz::require(textAt(object, "ice_phone") == pass.icePhone);
    fuzz::require(object.at("donor") == pass.isOrganDonor);
    fuzz::require(textAt(object, "ts") == pass.issuedAt);
    // Written compactly: the text is the serializer's own.
    fuzz::require(QByteArray::fromStdString(object.dump()) == middle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The bytes as medications, line by line, up to an empty line; the rest
    // as allergies.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    split(text);
    const qsizetype cut = text.indexOf(QLatin1String("\n\n"));
    // For "a\nb\n\nc" the cut is 3, which gives medications a and b and allergy c. Empty text
    // still splits into one empty string, not into an empty list.
    const QStringList medications = (cut < 0 ? text : text.left(cut)).split(QLatin1Char('\n'));
    const QStringList allergies = cut < 0 ? QStringList() : text.mid(cut + 2).split(QLatin1Char('\n'));
    checkSafety(medications, allergies);

    const auto envelope = fuzz::jsonOf(data, size);
    if (!envelope)
        return 0;
    const json::Json *payload = successEnvelopeData(*envelope);
    const json::Json &reply = payload ? *payload : *envelope;
    const std::optional<EmergencyRecord> record = readEmergencyRecord(reply);
    // Any JSON object gives a record, however few fields it has, and nothing else does.
    fuzz::require(record.has_value() == reply.is_object());
    fuzz::require(readEmergencyRecord(reply) == record);

    // The same reply as the patient's profile, for the pass's other half.
    const UserProfile profile = reply.is_object() ? parseUserProfile(reply) : UserProfile();
    // A fixed time keeps a finding repeatable. It is local time, so the check below compares only
    // the part up to the milliseconds.
    const QDateTime issued(QDate(2026, 12, 16), QTime(9, 5, 3, 120));
    const int prescriptions = int(size % 7);
    const HealthPass withRecord = makeHealthPass(profile, record, prescriptions, issued, int(size % 1000));
    checkPayload(withRecord);
    checkPayload(makeHealthPass(profile, std::nullopt, prescriptions, issued));
    // This holds even for a reply that is no object, where both the profile and the record are
    // empty.
    fuzz::require(!withRecord.patientCode.isEmpty());
    fuzz::require(withRecord.issuedAt.startsWith(QLatin1String("2026-12-16T09:05:03.120")));

    if (record) {
        split(record->severeAllergies);
        split(record->chronicConditions);
        split(record->lifeSupportMeds);
        fuzz::require(withRecord.icePhone == record->contactPhone);
        fuzz::require(withRecord.allergies == splitMedicalList(record->severeAllergies));
        (void)record->bloodGroupLabelText();
        (void)emergencyRecordBody(*record).dump();
        checkSafety(splitMedicalList(record->lifeSupportMeds), withRecord.allergies);
        // Conditions stand in for medications and notes for allergies, only to give the check more
        // varied text.
        checkSafety(withRecord.chronicConditions, splitMedicalList(record->criticalNotes));
    }
    return 0;
}
