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
        appointment.doctorName = doctor.text("full_name", appointment.doctorName);
    }
    appointment.date = reader.text("date");
    appointment.time = reader.text("time");
    appointment.status = reader.text("status", appointment.status);
    appointment.chiefComplaint = reader.optText("chief_complaint");
    appointment.feesCollected = reader.decimal("fees_collected", 0.0);
    appointment.queueNumber = reader.integer("queue_number", 0);
    return appointment;
}

QList<Appointment> appointmentsFromReply(const json::Json &envelope)
{
    const json::Json *data = successEnvelopeData(envelope);
    if (!data || !data->is_object())
        return {};
    const auto items = data->find("appointments");
    if (items == data->end())
        return {};
    return json::readRecordList(*items, readAppointment).value_or(QList<Appointment>());
}

LiveQueue readLiveQueue(const json::ObjectReader &reader)
{
    LiveQueue queue;
    queue.hasActiveAppointment = reader.trueOnlyWhenTrue("has_active_appointment");
    queue.doctorName = reader.optText("doctor_name");
    queue.clinicName = reader.optText("clinic_name");
    queue.yourQueueNumber = reader.integer("your_queue_number", 0);
    queue.currentServingNumber = reader.integer("current_serving_number", 0);
    queue.patientsAhead = reader.integer("patients_ahead", 0);
    queue.estimatedWaitMinutes = reader.integer("estimated_wait_minutes", 0);
    return queue;
}

LiveQueue liveQueueFromReply(const json::Json &envelope)
{
    const json::Json *data = successEnvelopeData(envelope);
    if (!data)
        return {};
    return json::readRecord(*data, readLiveQueue).value_or(LiveQueue());
}

const QStringList &fallbackSlots()
{
    static const QStringList times = {
        QStringLiteral("17:00"), QStringLiteral("17:20"), QStringLiteral("17:40"), QStringLiteral("18:00"),
        QStringLiteral("18:20"), QStringLiteral("18:40"), QStringLiteral("19:00"), QStringLiteral("19:20"),
        QStringLiteral("19:40"), QStringLiteral("20:00"), QStringLiteral("20:20"), QStringLiteral("20:40"),
        QStringLiteral("21:00"), QStringLiteral("21:20"),
    };
    return times;
}

namespace {

// Each element of a list in its text form; null elements have none and are
// left out.
QStringList textsOf(const json::Json &list)
{
    QStringList texts;
    for (const json::Json &item : list) {
        if (std::optional<QString> text = json::textForm(item))
            texts.append(*text);
    }
    return texts;
}

} // namespace

QStringList slotsFromReply(const json::Json &envelope)
{
    const json::Json *data = successEnvelopeData(envelope);
    if (!data)
        return fallbackSlots();
    if (data->is_object()) {
        const auto times = data->find("slots");
        if (times != data->end() && !times->is_null())
            return times->is_array() ? textsOf(*times) : fallbackSlots();
    }
    if (data->is_array())
        return textsOf(*data);
    return fallbackSlots();
}

} // namespace qelora
