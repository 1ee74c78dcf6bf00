/*
 * Turns the server's appointment records into Appointment values and decides how a status is
 * shown. appointmentStatusInfo() is the one table of statuses here; statusColour() and tabName()
 * look the status up in it on each call, so badge, colour and list cannot disagree. A reply goes
 * from appointmentsFromReply() through readHealthRecordAppointments() to readAppointment(), which
 * reads a single record.
 */
#include "features/appointments/Appointment.h"

#include "core/api/ApiFailure.h"

namespace qelora {

AppointmentStatusInfo appointmentStatusInfo(const QString &status)
{
    using Colour = AppointmentStatusInfo::Colour;
    if (status == QLatin1String("scheduled"))
        return {QStringLiteral("مؤكد ومجدول"), AppointmentTab::Upcoming, Colour::Primary};
    if (status == QLatin1String("waiting"))
        return {QStringLiteral("في صالة الانتظار"), AppointmentTab::Upcoming, Colour::Primary};
    if (status == QLatin1String("with_doctor"))
        return {QStringLiteral("مع الطبيب الآن"), AppointmentTab::Upcoming, Colour::Primary};
    if (status == QLatin1String("completed"))
        return {QStringLiteral("زيارة مكتملة"), AppointmentTab::Completed, Colour::Secondary};
    if (status == QLatin1String("cancelled"))
        return {QStringLiteral("موعد ملغي"), AppointmentTab::Cancelled, Colour::Danger};
    // An unknown status keeps its raw text, so "no_show" would appear as the badge "no_show" in
    // the primary colour.
    return {status, AppointmentTab::None, Colour::Primary};
}

QString Appointment::statusColour() const
{
    switch (appointmentStatusInfo(status).colour) {
    case AppointmentStatusInfo::Colour::Secondary:
        return QStringLiteral("secondary");
    case AppointmentStatusInfo::Colour::Danger:
        return QStringLiteral("danger");
    case AppointmentStatusInfo::Colour::Primary:
        break;
    }
    return QStringLiteral("primary");
}

QString Appointment::tabName() const
{
    switch (appointmentStatusInfo(status).tab) {
    case AppointmentTab::Upcoming:
        return QStringLiteral("upcoming");
    case AppointmentTab::Completed:
        return QStringLiteral("completed");
    case AppointmentTab::Cancelled:
        return QStringLiteral("cancelled");
    case AppointmentTab::None:
        break;
    }
    // AppointmentTabModel accepts no row for an empty tab, so such an appointment stays out of its
    // lists.
    return {};
}

Appointment readAppointment(const json::ObjectReader &reader)
{
    Appointment appointment;
    appointment.id = reader.integer("id", 0);
    if (std::optional<QString> name = reader.optText("doctor_name")) {
        appointment.doctorName = *name;
    } else {
        // A "doctor" that is not an object is no doctor rather than a broken record.
        const json::ObjectReader doctor = reader.objectOrEmpty("doctor");
        // The name already held is passed as the fallback, so without a "full_name" the generic
        // doctor of the member's initialiser stays.
        appointment.doctorName = doctor.text("full_name", appointment.doctorName);
    }
    appointment.date = reader.text("date");
    appointment.time = reader.text("time");
    // Without a status the record keeps "scheduled" and lands in the upcoming list.
    appointment.status = reader.text("status", appointment.status);
    appointment.chiefComplaint = reader.optText("chief_complaint");
    appointment.feesCollected = reader.decimal("fees_collected", 0.0);
    appointment.queueNumber = reader.integer("queue_number", 0);
    return appointment;
}

std::optional<QList<Appointment>> readHealthRecordAppointments(const json::Json &data)
{
    // Gives nullopt rather than an empty list, so that a caller can tell data without an
    // appointments list from a patient without appointments.
    if (!data.is_object())
        return std::nullopt;
    const auto items = data.find("appointments");
    if (items == data.end())
        return std::nullopt;
    return json::readRecordList(*items, readAppointment);
}

QList<Appointment> appointmentsFromReply(const json::Json &envelope)
{
    const json::Json *data = successEnvelopeData(envelope);
    // Here that difference is dropped: both cases come out as an empty list.
    return data ? readHealthRecordAppointments(*data).value_or(QList<Appointment>()) : QList<Appointment>();
}

} // namespace qelora
