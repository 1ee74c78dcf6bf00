#pragma once

#include "core/api/JsonRead.h"
#include "core/state/RecordList.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// Whole numbers reach QML as double (a JavaScript number, exact to 2^53).

// One working period of a doctor's week, ready to show.
struct DoctorSchedule
{
    Q_GADGET
    Q_PROPERTY(QString dayName MEMBER dayName)
    Q_PROPERTY(QString startTime MEMBER startTime)
    Q_PROPERTY(QString endTime MEMBER endTime)
    QML_VALUE_TYPE(doctorSchedule)

public:
    QString dayName;
    QString startTime = QStringLiteral("17:00");
    QString endTime = QStringLiteral("22:00");

    bool operator==(const DoctorSchedule &) const = default;
};

// A doctor of the public directory. Optional texts are absent when the server
// sends no value (missing key or null); QML sees them as empty texts.
struct Doctor
{
    Q_GADGET
    Q_PROPERTY(double id READ idValue)
    Q_PROPERTY(QString fullName MEMBER fullName)
    Q_PROPERTY(QString fullNameAr READ fullNameArText)
    Q_PROPERTY(QString specialization MEMBER specialization)
    Q_PROPERTY(QString profilePicture READ profilePictureText)
    Q_PROPERTY(double rating MEMBER rating)
    Q_PROPERTY(double experienceYears READ experienceYearsValue)
    Q_PROPERTY(double consultationFee MEMBER consultationFee)
    Q_PROPERTY(QString bio READ bioText)
    Q_PROPERTY(QString clinicName READ clinicNameText)
    Q_PROPERTY(QString clinicAddress READ clinicAddressText)
    Q_PROPERTY(QString clinicPhone READ clinicPhoneText)
    Q_PROPERTY(bool hasClinicName READ hasClinicName)
    Q_PROPERTY(bool hasClinicAddress READ hasClinicAddress)
    Q_PROPERTY(QVariantList schedules READ scheduleList)
    QML_VALUE_TYPE(doctor)

public:
    qint64 id = 0;
    double idValue() const { return double(id); }
    QString fullName = QStringLiteral("Doctor");
    std::optional<QString> fullNameAr;
    QString specialization = QStringLiteral("General Practice");
    std::optional<QString> profilePicture; // an absolute URL or a server path
    double rating = 0.0;
    qint64 experienceYears = 0;
    double experienceYearsValue() const { return double(experienceYears); }
    double consultationFee = 0.0; // Yemeni rials
    std::optional<QString> bio;   // Markdown, possibly with [AR]/[EN] sections
    std::optional<QString> clinicName;
    std::optional<QString> clinicAddress;
    std::optional<QString> clinicPhone;
    QList<DoctorSchedule> schedules;

    QString fullNameArText() const { return fullNameAr.value_or(QString()); }
    QString profilePictureText() const { return profilePicture.value_or(QString()); }
    QString bioText() const { return bio.value_or(QString()); }
    QString clinicNameText() const { return clinicName.value_or(QString()); }
    QString clinicAddressText() const { return clinicAddress.value_or(QString()); }
    QString clinicPhoneText() const { return clinicPhone.value_or(QString()); }
    // The card tells an absent clinic from an empty one.
    bool hasClinicName() const { return clinicName.has_value(); }
    bool hasClinicAddress() const { return clinicAddress.has_value(); }
    QVariantList scheduleList() const;

    bool operator==(const Doctor &) const = default;
};

// The weekday of a day number, 0 being Monday; any other number gives the
// generic "working day".
QString weekdayName(qint64 day);

// Records as the server sends them; see the field comments in Doctor.cpp for
// the fallbacks. The schedules of a doctor must be objects: any other element
// makes the doctor's record unreadable (reader.ok() turns false).
DoctorSchedule readDoctorSchedule(const json::ObjectReader &reader);
Doctor readDoctor(const json::ObjectReader &reader);

// The doctors of a directory reply envelope: on "success", the "results" of a
// "data" object (when not null), else "data" itself when it is a list; any
// other shape or envelope gives no doctors. An element that is not an object
// (or whose own structure is broken) is left out and the others are kept, so
// one malformed row does not empty the directory.
QList<Doctor> doctorListFromReply(const json::Json &envelope);

// One page of the directory from a success envelope's "data" (read as
// above), asked for as `page`. A page whose "next" is a non-empty address
// is followed by page + 1.
RecordPage<Doctor> readDoctorPage(const json::Json &data, int page);

// The name to show after "د. ": the Arabic name in an Arabic locale when it
// is present and not empty, otherwise the full name.
QString doctorDisplayName(const Doctor &doctor, bool arabicLocale);

} // namespace qelora
