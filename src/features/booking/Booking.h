#pragma once

#include "core/api/ApiFailure.h"
#include "features/appointments/Appointment.h"

#include <QObject>
#include <QString>

#include <functional>
#include <variant>

namespace qelora {

class StateContainer;

// What the booking form sends.
struct BookingRequest
{
    QString chiefComplaint; // trimmed; empty when nothing was written
    QString date;           // yyyy-MM-dd
    qint64 doctorId = 0;
    QString patientName;  // trimmed
    QString patientPhone; // normalized
    QString time;
};

using BookingResult = std::variant<Appointment, Failure>;

// Books an appointment. A guest's booking that comes back with a session
// signs the patient in. On success the patient's appointments and today's
// queue are fetched again. `done` runs once, unless the context goes first.
void bookAppointment(StateContainer &state, QObject *context, const BookingRequest &request,
                     std::function<void(BookingResult)> done);

} // namespace qelora
