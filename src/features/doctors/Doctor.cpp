#include "features/doctors/Doctor.h"

#include "core/api/ApiFailure.h"
#include "core/ui/VariantList.h"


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

RecordPage<Doctor> readDoctorPage(const json::Json &data, int page)
{
    RecordPage<Doctor> read;
    const json::Json *items = nullptr;
    if (data.is_object()) {
        const auto results = data.find("results");
        if (results != data.end() && !results->is_null())
            items = &*results;
        const auto next = data.find("next");
        if (next != data.end() && next->is_string() && !next->get_ref<const std::string &>().empty())
            read.nextPage = page + 1;
    } else if (data.is_array()) {
        items = &data;
    }
    if (!items || !items->is_array()) {
        read.nextPage = 0;
        return read;
    }
    read.items.reserve(qsizetype(items->size()));
    for (const json::Json &item : *items) {
        if (std::optional<Doctor> doctor = json::readRecord(item, readDoctor))
            read.items.append(std::move(*doctor));
    }
    return read;
}

QList<Doctor> doctorListFromReply(const json::Json &envelope)
{
    const json::Json *data = successEnvelopeData(envelope);
    return data ? readDoctorPage(*data, 1).items : QList<Doctor>();
}

QString doctorDisplayName(const Doctor &doctor, bool arabicLocale)
{
    if (arabicLocale && doctor.fullNameAr && !doctor.fullNameAr->isEmpty())
        return *doctor.fullNameAr;
    return doctor.fullName;
}

} // namespace qelora
