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

// A booking that the server has made. `note` is empty, or the Arabic note
// that the session returned with a guest's booking could not be kept on this
// device (the patient then stays signed out; the booking stands).
struct Booked
{
    Appointment appointment;
    QString note;
};

using BookingResult = std::variant<Booked, Failure>;

// Books an appointment. A guest's booking that comes back with a session
// signs the patient in; when that session cannot be stored the booking still
// succeeds, with the note. On success the patient's appointments and today's
// queue are fetched again. `done` runs once, unless the context goes first.
void bookAppointment(StateContainer &state, QObject *context, const BookingRequest &request,
                     std::function<void(BookingResult)> done);

// The booking's own texts in the installed language: the refusal without a
// message of the server's, and the note of a session that was not kept.
QString bookingFailedText();
QString sessionNotKeptNote();

} // namespace qelora
