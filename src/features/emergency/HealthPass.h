#pragma once

#include "core/session/UserProfile.h"
#include "features/emergency/EmergencyRecord.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace qelora {

struct HealthPass;

// The pass's machine-readable text (its QR code):
//   "QELORA:" + JSON + ":" + the first 16 lower-case hex digits of the
//   SHA-256 of the JSON's UTF-8 bytes.
// The JSON is one compact object (no white space between tokens; quote,
// backslash and control characters escaped, every other character written
// as itself) with these keys in this order: "app" ("QELORA"), "ver" ("1.0"),
// "pid", "name", "phone", "bg", "allergies" (a list of texts), "chronic" (a
// list of texts), "ice_phone", "donor" (a boolean), "ts". The checksum only
// shows the text arrived whole: no key enters it.
QString encodeHealthPassPayload(const HealthPass &pass);

// The patient's health pass: who they are and what a first responder must
// know, as of the moment it was issued.
struct HealthPass
{
    Q_GADGET
    Q_PROPERTY(QString patientCode MEMBER patientCode)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString phone MEMBER phone)
    Q_PROPERTY(QString bloodGroup MEMBER bloodGroup)
    Q_PROPERTY(QStringList allergies MEMBER allergies)
    Q_PROPERTY(QStringList chronicConditions MEMBER chronicConditions)
    Q_PROPERTY(QString icePhone MEMBER icePhone)
    Q_PROPERTY(bool isOrganDonor MEMBER isOrganDonor)
    Q_PROPERTY(int activePrescriptionCount MEMBER activePrescriptionCount)
    Q_PROPERTY(QString issuedAt MEMBER issuedAt)
    // encodeHealthPassPayload(*this).
    Q_PROPERTY(QString payload READ payload)
    QML_VALUE_TYPE(healthPass)

public:
    QString patientCode;
    QString name;
    QString phone;
    QString bloodGroup = QStringLiteral("UNKNOWN");
    QStringList allergies;
    QStringList chronicConditions;
    QString icePhone; // "in case of emergency": the contact's phone
    bool isOrganDonor = false;
    int activePrescriptionCount = 0;
    QString issuedAt; // formatIssuedAt()

    QString payload() const { return encodeHealthPassPayload(*this); }

    bool operator==(const HealthPass &) const = default;
};

// A local time as ISO 8601 without a zone: "yyyy-MM-ddTHH:mm:ss.zzz", and
// three more digits when the microseconds within the millisecond (0 to 999,
// since QDateTime stops at milliseconds; values outside are clamped) are not
// zero: "2026-12-16T09:05:03.120" or "2026-12-16T09:05:03.120045". An
// invalid time gives "".
QString formatIssuedAt(const QDateTime &local, int microseconds = 0);
// The same for a moment of the system clock, in local time.
QString formatIssuedAt(std::chrono::system_clock::time_point when);

// The pass of a profile: the patient code is the username, or "PAT-" and the
// profile's id when there is none. The blood group, allergies, chronic
// conditions (both split by splitMedicalList), emergency contact's phone and
// donor flag come from the record; without a record the blood group is
// "UNKNOWN", the lists are empty, the patient is no donor and the emergency
// phone is the patient's own. A record's contact phone is taken even when
// empty.
HealthPass makeHealthPass(const UserProfile &profile, const std::optional<EmergencyRecord> &record,
                          int prescriptionCount, const QDateTime &issuedAt, int microseconds = 0);
// The same, issued at a moment of the system clock (now, for the screen).
HealthPass makeHealthPass(const UserProfile &profile, const std::optional<EmergencyRecord> &record,
                          int prescriptionCount, std::chrono::system_clock::time_point issuedAt);

} // namespace qelora
