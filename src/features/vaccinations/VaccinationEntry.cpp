/*
 * Turns the server's JSON for vaccination doses into VaccinationEntry values and derives the texts
 * and milestone groups that a schedule shows. readVaccinationSchedule runs readVaccinationEntry on
 * the list's elements; it fills in defaults, so the line builders need no checks for missing
 * labels. Fallback labels are translated once, when an entry is read, while headings and date
 * lines are translated at each call.
 */
#include "features/vaccinations/VaccinationEntry.h"

#include <QCoreApplication>

#include <map>

namespace qelora {

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP markers: those only mark a text for extraction,
// and a lookup under another context would not find its translation.
constexpr const char *context = "qelora::VaccinationEntry";

QString tr(const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

QString VaccinationEntry::statusKind() const
{
    return vaccinationStatusKind(status);
}

QString VaccinationEntry::subtitle() const
{
    // Both values go into one arg() call, so a "%2" inside the dose label is not taken for a
    // placeholder.
    return QStringLiteral("%1 • %2").arg(doseLabel, vaccineName);
}

namespace {

QString dateLineWith(const VaccinationEntry &entry, const QString &date)
{
    // A date alone is not enough: a missed dose that carries one still gets no line.
    if (entry.statusKind() != u"administered" || !entry.administeredDate)
        return {};
    // The trailing space separates the date from the facility's bullet and stays when there is no
    // facility.
    QString line = tr(QT_TRANSLATE_NOOP("qelora::VaccinationEntry", "تاريخ الإعطاء: %1 ")).arg(date);
    if (entry.facilityName)
        line += QStringLiteral("• %1").arg(*entry.facilityName);
    return line;
}

} // namespace

QString VaccinationEntry::dateLine() const
{
    return dateLineWith(*this, administeredDate.value_or(QString()));
}

QString VaccinationEntry::shownDateLine() const
{
    // A left-to-right isolate: "2025-11-11" would otherwise read "11-11-2025".
    return dateLineWith(*this, QChar(0x2066) + administeredDate.value_or(QString()) + QChar(0x2069));
}

QString VaccinationEntry::heading() const
{
    return milestoneHeading(ageMonths);
}

VaccinationEntry readVaccinationEntry(const json::ObjectReader &reader)
{
    VaccinationEntry entry;
    entry.vaccineName = reader.text("vaccine_name", QStringLiteral("Vaccine"));
    if (auto arabic = reader.optText("vaccine_name_ar"))
        entry.displayName = *arabic;
    else
        entry.displayName = reader.text("vaccine_name", tr(QT_TRANSLATE_NOOP("qelora::VaccinationEntry", "لقاح")));
    entry.doseLabel = reader.text("dose_number", tr(QT_TRANSLATE_NOOP("qelora::VaccinationEntry", "الجرعة الأولى")));
    const qint64 months = reader.integer("recommended_age_months", 0);
    // The range check comes before the narrowing to int; -1 or 100001 becomes 0 and so falls under
    // the birth milestone.
    entry.ageMonths = months >= 0 && months <= 100000 ? int(months) : 0;
    entry.status = reader.text("status", QStringLiteral("scheduled"));
    entry.statusLabel = reader.text("status_display", tr(QT_TRANSLATE_NOOP("qelora::VaccinationEntry", "مجدول")));
    entry.administeredDate = reader.optText("administered_date");
    entry.facilityName = reader.optText("facility_name");
    return entry;
}

std::optional<QList<VaccinationEntry>> readVaccinationSchedule(const json::Json &data)
{
    return json::readRecordList(data, readVaccinationEntry);
}

QString vaccinationStatusKind(const QString &status)
{
    if (status == u"administered" || status == u"missed")
        return status;
    return QStringLiteral("scheduled");
}

QString milestoneHeading(int ageMonths)
{
    switch (ageMonths) {
    case 0:
        return tr(QT_TRANSLATE_NOOP("qelora::VaccinationEntry", "عند الولادة (حديثي الولادة)"));
    case 2:
        return tr(QT_TRANSLATE_NOOP("qelora::VaccinationEntry", "عمر شهرين (60 يوماً)"));
    case 4:
        return tr(QT_TRANSLATE_NOOP("qelora::VaccinationEntry", "عمر 4 أشهر"));
    case 6:
        return tr(QT_TRANSLATE_NOOP("qelora::VaccinationEntry", "عمر 6 أشهر"));
    case 9:
        return tr(QT_TRANSLATE_NOOP("qelora::VaccinationEntry", "عمر 9 أشهر"));
    case 12:
        return tr(QT_TRANSLATE_NOOP("qelora::VaccinationEntry", "عمر سنة (12 شهراً)"));
    case 18:
        return tr(QT_TRANSLATE_NOOP("qelora::VaccinationEntry", "عمر سنة ونصف (18 شهراً)"));
    default:
        return tr(QT_TRANSLATE_NOOP("qelora::VaccinationEntry", "عمر %1 شهراً")).arg(ageMonths);
    }
}

QList<VaccinationGroup> groupVaccinations(const QList<VaccinationEntry> &entries)
{
    // The map's key order gives the ascending ages, and appending keeps the input order within
    // one: ages 2, 0, 2 give a group for 0 with one dose, then one for 2 with two.
    std::map<int, QList<VaccinationEntry>> byAge;
    for (const VaccinationEntry &entry : entries)
        byAge[entry.ageMonths].append(entry);
    QList<VaccinationGroup> groups;
    for (auto &[age, list] : byAge)
        groups.append({age, std::move(list)});
    return groups;
}

} // namespace qelora
