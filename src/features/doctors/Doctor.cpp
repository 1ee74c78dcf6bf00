#include "features/doctors/Doctor.h"

#include "core/api/ApiFailure.h"
#include "core/ui/VariantList.h"

#include <QRegularExpression>

#include <initializer_list>

namespace qelora {

QVariantList Doctor::scheduleList() const
{
    return toVariantList(schedules);
}

QString weekdayName(qint64 day)
{
    static const QStringList names = {
        QStringLiteral("الإثنين"), QStringLiteral("الثلاثاء"), QStringLiteral("الأربعاء"),
        QStringLiteral("الخميس"),  QStringLiteral("الجمعة"),   QStringLiteral("السبت"),
        QStringLiteral("الأحد"),
    };
    if (day < 0 || day >= names.size())
        return QStringLiteral("يوم العمل");
    return names.at(qsizetype(day));
}

namespace {

// The first of `keys` that holds a value (not missing, not null), as text.
std::optional<QString> firstText(const json::ObjectReader &reader, std::initializer_list<std::string_view> keys)
{
    for (const std::string_view key : keys) {
        if (std::optional<QString> text = reader.optText(key))
            return text;
    }
    return std::nullopt;
}

} // namespace

DoctorSchedule readDoctorSchedule(const json::ObjectReader &reader)
{
    DoctorSchedule schedule;
    // A day name sent by the server wins, even an empty one; otherwise the day
    // number, where a missing or unreadable number means Monday.
    if (std::optional<QString> name = reader.optText("day_name"))
        schedule.dayName = *name;
    else
        schedule.dayName = weekdayName(reader.optInteger("day_of_week").value_or(0));
    schedule.startTime = firstText(reader, {"start_time_formatted", "start_time"}).value_or(QStringLiteral("17:00"));
    schedule.endTime = firstText(reader, {"end_time_formatted", "end_time"}).value_or(QStringLiteral("22:00"));
    return schedule;
}

Doctor readDoctor(const json::ObjectReader &reader)
{
    Doctor doctor;
    doctor.id = reader.integer("id", 0);
    doctor.fullName = reader.text("full_name", QStringLiteral("Doctor"));
    doctor.fullNameAr = reader.optText("full_name_ar");
    doctor.specialization = reader.text("specialization", QStringLiteral("General Practice"));
    doctor.profilePicture = reader.optText("profile_picture");
    doctor.rating = reader.decimal("rating", 0.0);
    doctor.experienceYears = reader.integer("experience_years", 0);
    doctor.consultationFee = reader.decimal("consultation_fee", 0.0);
    doctor.bio = reader.optText("bio");

    // The clinic's own record, when sent, names the clinic; a record without a
    // name falls back to the flat "clinic_name". A "clinic_details" that is
    // not an object is treated as absent rather than spoiling the doctor.
    const json::ObjectReader clinic = reader.objectOrEmpty("clinic_details");
    doctor.clinicName = clinic.optText("name");
    if (!doctor.clinicName)
        doctor.clinicName = reader.optText("clinic_name");
    doctor.clinicAddress = clinic.optText("address");
    doctor.clinicPhone = clinic.optText("phone");

    doctor.schedules = reader.list("schedules", readDoctorSchedule);
    return doctor;
}

const QList<Specialty> &specialties()
{
    static const QList<Specialty> rows = {
        {QString(), QStringLiteral("الكل"), QStringLiteral("All Specialties"), QStringLiteral("medical_services")},
        {QStringLiteral("orthopedics"), QStringLiteral("العظام والمفاصل"), QStringLiteral("Orthopedics"),
         QStringLiteral("accessibility_new")},
        {QStringLiteral("cardiology"), QStringLiteral("القلب والأوعية الدموية"), QStringLiteral("Cardiology"),
         QStringLiteral("favorite")},
        {QStringLiteral("internal_medicine"), QStringLiteral("الباطنية العامة"), QStringLiteral("Internal Medicine"),
         QStringLiteral("medication")},
        {QStringLiteral("pediatrics"), QStringLiteral("طب الأطفال وحديثي الولادة"), QStringLiteral("Pediatrics"),
         QStringLiteral("child_care")},
        {QStringLiteral("general_surgery"), QStringLiteral("الجراحة العامة"), QStringLiteral("General Surgery"),
         QStringLiteral("healing")},
        {QStringLiteral("obgyn"), QStringLiteral("النساء والولادة"), QStringLiteral("Obstetrics & Gynecology"),
         QStringLiteral("pregnant_woman")},
        {QStringLiteral("ophthalmology"), QStringLiteral("طب وجراحة العيون"), QStringLiteral("Ophthalmology"),
         QStringLiteral("visibility")},
        {QStringLiteral("ent_otolaryngology"), QStringLiteral("الأنف والأذن والحنجرة"), QStringLiteral("ENT"),
         QStringLiteral("hearing")},
        {QStringLiteral("dermatology"), QStringLiteral("الجلدية والتجميل"), QStringLiteral("Dermatology"),
         QStringLiteral("face_retouching_natural")},
        {QStringLiteral("neurology"), QStringLiteral("المخ والأعصاب"), QStringLiteral("Neurology"),
         QStringLiteral("psychology")},
        {QStringLiteral("urology"), QStringLiteral("المسالك البولية والذكورة"), QStringLiteral("Urology"),
         QStringLiteral("water_drop")},
        {QStringLiteral("dentistry_orthodontics"), QStringLiteral("طب وجراحة الأسنان"), QStringLiteral("Dentistry"),
         QStringLiteral("masks")},
    };
    return rows;
}

DoctorFilter DoctorFilter::withQuery(const QString &text) const
{
    DoctorFilter next = *this;
    next.query = text;
    return next;
}

DoctorFilter DoctorFilter::withSpecialty(const QString &key) const
{
    DoctorFilter next = *this;
    next.specialty = key;
    return next;
}

QueryItems doctorListQuery(const DoctorFilter &filter)
{
    QueryItems items;
    if (!filter.query.trimmed().isEmpty())
        items.append({QStringLiteral("q"), filter.query});
    if (!filter.specialty.isEmpty())
        items.append({QStringLiteral("specialty"), filter.specialty});
    // The directory shows the first page only, whatever the filter holds.
    items.append({QStringLiteral("page"), QStringLiteral("1")});
    return items;
}

QList<Doctor> doctorListFromReply(const json::Json &envelope)
{
    const json::Json *data = successEnvelopeData(envelope);
    if (!data)
        return {};

    const json::Json *items = nullptr;
    if (data->is_object()) {
        const auto results = data->find("results");
        if (results != data->end() && !results->is_null())
            items = &*results;
    } else if (data->is_array()) {
        items = &*data;
    }
    if (!items || !items->is_array())
        return {};

    QList<Doctor> doctors;
    doctors.reserve(qsizetype(items->size()));
    for (const json::Json &item : *items) {
        if (std::optional<Doctor> doctor = json::readRecord(item, readDoctor))
            doctors.append(std::move(*doctor));
    }
    return doctors;
}

QString doctorDisplayName(const Doctor &doctor, bool arabicLocale)
{
    if (arabicLocale && doctor.fullNameAr && !doctor.fullNameAr->isEmpty())
        return *doctor.fullNameAr;
    return doctor.fullName;
}

QString specialtyTitle(const QString &specialization)
{
    const QString wanted = specialization.toLower();
    for (const Specialty &row : specialties()) {
        if (row.key.toLower() == wanted)
            return row.titleAr;
    }
    return specialization;
}

BioParts splitBio(const std::optional<QString> &bio)
{
    static const QRegularExpression englishMarker(
        QStringLiteral("###\\s*\\[EN\\]|##\\s*\\[EN\\]|Biography\\s*\\[EN\\]"));
    static const QRegularExpression arabicMarker(QStringLiteral("###\\s*\\[AR\\]|##\\s*\\[AR\\]"));

    const QString text = bio.value_or(QString());
    BioParts parts;
    QString arabic = text;
    if (text.contains(QLatin1String("[EN]")) || text.contains(QLatin1String("Biography [EN]"))) {
        const QStringList pieces = text.split(englishMarker);
        if (pieces.size() >= 2)
            parts.english = pieces.at(1).trimmed();
        arabic = pieces.value(0);
    }
    parts.arabic = arabic.remove(arabicMarker).trimmed();
    return parts;
}

} // namespace qelora
