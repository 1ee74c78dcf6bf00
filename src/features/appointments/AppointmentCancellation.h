#pragma once

#include "core/state/Action.h"

#include <QtQml/qqmlregistration.h>

namespace qelora {

class StateContainer;

// Cancels one of the patient's appointments: a POST with the patient's
// reason. On success the patient's appointments and today's queue are
// fetched again. `done` gets whether the server agreed.
void cancelAppointment(StateContainer &state, QObject *context, qint64 appointmentId, std::function<void(bool)> done);

// The cancellation of the screen that starts it: `running`, then
// `succeeded()` or a failure (which the screens do not show).
class AppointmentCancellation : public qelora::Action // qualified for the QML type registrar
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Action::Action;
    // Uses the container of the object's QML engine.
    Q_INVOKABLE void cancel(qint64 appointmentId);
    void cancel(StateContainer &state, qint64 appointmentId);
};

} // namespace qelora
