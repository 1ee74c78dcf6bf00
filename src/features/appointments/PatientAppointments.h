#pragma once

#include "core/state/RecordList.h"
#include "features/appointments/Appointment.h"
#include "features/appointments/LiveQueue.h"

#include <QObject>

namespace qelora {

class StateContainer;

// The patient's appointments and today's queue, shared by the screens that
// show them for the whole run. Both are empty (the inactive queue) while
// signed out and whenever the server cannot be asked; both are fetched again
// when the patient changes and when their topic is invalidated.
class PatientAppointments : public QObject
{
    Q_OBJECT

public:
    explicit PatientAppointments(StateContainer &state);

    // The appointments, in the server's order, as one page.
    ListLoad<Appointment> *appointments() const { return m_appointments; }
    LoadOf<LiveQueue> *liveQueue() const { return m_liveQueue; }

private:
    ListLoad<Appointment> *m_appointments;
    LoadOf<LiveQueue> *m_liveQueue;
};

} // namespace qelora
