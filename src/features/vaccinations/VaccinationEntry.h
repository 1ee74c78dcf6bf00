#pragma once

#include "core/api/JsonRead.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// One dose of a vaccination schedule, as the server returns it for the
// patient or a family member. Values are taken in their text form.
struct VaccinationEntry
{
    Q_GADGET
    Q_PROPERTY(QString vaccineName MEMBER vaccineName)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString doseLabel MEMBER doseLabel)
    Q_PROPERTY(int ageMonths MEMBER ageMonths)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel)
    // vaccinationStatusKind(status): "administered", "missed" or "scheduled".
    Q_PROPERTY(QString statusKind READ statusKind)
    // "{dose} • {name}".
    Q_PROPERTY(QString subtitle READ subtitle)
    // The green line of a given dose: "تاريخ الإعطاء: {date} " and
    // "• {facility}"; empty unless administered with a date.
    Q_PROPERTY(QString dateLine READ dateLine)
    // The same with the date kept left to right inside the Arabic line.
    Q_PROPERTY(QString shownDateLine READ shownDateLine)
    // milestoneHeading(ageMonths).
    Q_PROPERTY(QString heading READ heading)
    QML_VALUE_TYPE(vaccinationEntry)

public:
    QString vaccineName;
    QString displayName;
    QString doseLabel;
    int ageMonths = 0;
    QString status = QStringLiteral("scheduled");
    QString statusLabel;
    std::optional<QString> administeredDate;
    std::optional<QString> facilityName;

    QString statusKind() const;
    QString subtitle() const;
    QString dateLine() const;
    QString shownDateLine() const;
    QString heading() const;

    bool operator==(const VaccinationEntry &) const = default;
};

// One milestone of the schedule: its age in months and its entries in the
// server's order.
struct VaccinationGroup
{
    int ageMonths = 0;
    QList<VaccinationEntry> entries;

    bool operator==(const VaccinationGroup &) const = default;
};

// "vaccine_name" (default "Vaccine"); the shown name from "vaccine_name_ar",
// else "vaccine_name", else "لقاح"; "dose_number" (default "الجرعة الأولى");
// "recommended_age_months" as a whole number (0 when missing or not whole);
// "status" ("scheduled"), "status_display" ("مجدول"); "administered_date"
// and "facility_name" absent when missing or null.
VaccinationEntry readVaccinationEntry(const json::ObjectReader &reader);
// The "data" of the schedule's reply: a list of objects or missing/null
// (empty); nothing when it is anything else or an element is not an object.
std::optional<QList<VaccinationEntry>> readVaccinationSchedule(const json::Json &data);

// "administered" and "missed" are themselves; any other code is "scheduled".
QString vaccinationStatusKind(const QString &status);
// The heading of a milestone: at birth, two months, …, or "عمر {n} شهراً".
QString milestoneHeading(int ageMonths);
// The entries grouped by their age in months, smallest first, each group in
// the server's order.
QList<VaccinationGroup> groupVaccinations(const QList<VaccinationEntry> &entries);

} // namespace qelora
