/*
 * Builds a health pass from a profile and an optional emergency record, and turns a finished pass
 * into the text of its code. Both makeHealthPass() overloads take everything except the time from
 * one helper, then stamp the pass through the matching formatIssuedAt(). Encoding reads nothing
 * but the pass, so equal passes give equal texts. The prescription count is not encoded: two
 * passes that differ only in it share the same text.
 */
#include "features/emergency/HealthPass.h"

#include "core/api/JsonRead.h"

#include <QCryptographicHash>

namespace qelora {

namespace {

json::Json textArray(const QStringList &texts)
{
    // Starting from an explicit array makes an empty list come out as []; a default Json value
    // would be written as null.
    json::Json array = json::Json::array();
    for (const QString &text : texts)
        array.push_back(text.toStdString());
    return array;
}

} // namespace

QString encodeHealthPassPayload(const HealthPass &pass)
{
    json::Json object = json::Json::object();
    object["app"] = "QELORA";
    object["ver"] = "1.0";
    object["pid"] = pass.patientCode.toStdString();
    object["name"] = pass.name.toStdString();
    object["phone"] = pass.phone.toStdString();
    object["bg"] = pass.bloodGroup.toStdString();
    object["allergies"] = textArray(pass.allergies);
    object["chronic"] = textArray(pass.chronicConditions);
    object["ice_phone"] = pass.icePhone.toStdString();
    object["donor"] = pass.isOrganDonor;
    object["ts"] = pass.issuedAt.toStdString();
    // Texts from QString are valid UTF-8; replacing (rather than throwing)
    // only guards the dump itself.
    const std::string text = object.dump(-1, ' ', false, json::Json::error_handler_t::replace);
    // The digest is taken over the same bytes that go into the text, so a reader can hash what it
    // received. The JSON contains colons itself, so the digest has to be looked for after the last
    // one.
    const QByteArray utf8 = QByteArray::fromStdString(text);
    // SHA-256 gives 32 bytes, which are 64 hex digits; the first 16 digits stand for the first 8
    // bytes.
    const QByteArray digest = QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("QELORA:") + QString::fromUtf8(utf8) + QLatin1Char(':') + QString::fromLatin1(digest);
}

QString formatIssuedAt(const QDateTime &local, int microseconds)
{
    if (!local.isValid())
        return {};
    const QDate date = local.date();
    const QTime time = local.time();
    QString text = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03d", date.year(), date.month(), date.day(),
                                     time.hour(), time.minute(), time.second(), time.msec());
    // The clamp keeps the suffix at three digits: 45 is written as "045", and 1200 becomes "999".
    const int micro = qBound(0, microseconds, 999);
    if (micro != 0)
        text += QString::asprintf("%03d", micro);
    return text;
}

QString formatIssuedAt(std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    // floor() rounds down even before the epoch, so the rest is never negative. At -1500
    // microseconds it gives -2 ms and a rest of 500, where a plain cast would give -1 ms and -500.
    const auto millis = floor<milliseconds>(when);
    const int micro = int(duration_cast<microseconds>(when - millis).count());
    return formatIssuedAt(QDateTime::fromMSecsSinceEpoch(qint64(millis.time_since_epoch().count()), Qt::LocalTime),
                          micro);
}

namespace {

// Fills everything but issuedAt, which stays empty until the caller sets it.
HealthPass passWithoutTime(const UserProfile &profile, const std::optional<EmergencyRecord> &record,
                           int prescriptionCount)
{
    HealthPass pass;
    // A profile with id 42 and no username gets the code "PAT-42".
    pass.patientCode = profile.username.isEmpty() ? QStringLiteral("PAT-") + QString::number(profile.id)
                                                  : profile.username;
    pass.name = profile.fullName;
    pass.phone = profile.phone;
    if (record) {
        pass.bloodGroup = record->bloodGroup;
        pass.allergies = splitMedicalList(record->severeAllergies);
        pass.chronicConditions = splitMedicalList(record->chronicConditions);
        pass.icePhone = record->contactPhone;
        pass.isOrganDonor = record->isOrganDonor;
    } else {
        pass.bloodGroup = QStringLiteral("UNKNOWN");
        pass.icePhone = profile.phone;
        pass.isOrganDonor = false;
    }
    pass.activePrescriptionCount = prescriptionCount;
    return pass;
}

} // namespace

HealthPass makeHealthPass(const UserProfile &profile, const std::optional<EmergencyRecord> &record,
                          int prescriptionCount, const QDateTime &issuedAt, int microseconds)
{
    HealthPass pass = passWithoutTime(profile, record, prescriptionCount);
    pass.issuedAt = formatIssuedAt(issuedAt, microseconds);
    return pass;
}

HealthPass makeHealthPass(const UserProfile &profile, const std::optional<EmergencyRecord> &record,
                          int prescriptionCount, std::chrono::system_clock::time_point issuedAt)
{
    HealthPass pass = passWithoutTime(profile, record, prescriptionCount);
    pass.issuedAt = formatIssuedAt(issuedAt);
    return pass;
}

} // namespace qelora
