/*
 * Fills the list's rows from the appointments load of PatientAppointments, taken from a source
 * given at construction or from the state container in attach().
 */
#include "features/appointments/MyAppointmentsModel.h"

#include "core/state/StateContainer.h"
#include "features/appointments/PatientAppointments.h"

namespace qelora {

namespace {
qint64 appointmentKey(const Appointment &appointment)
{
    return appointment.id;
}
} // namespace

MyAppointmentsModel::MyAppointmentsModel(QObject *parent)
    : RecordListModel(Appointment::staticMetaObject, parent), m_rows(*this, appointmentKey)
{
    // Done in the constructor that the other one delegates to, so the rows are registered before a
    // source is set.
    setRows(&m_rows);
}

MyAppointmentsModel::MyAppointmentsModel(PatientAppointments &source, QObject *parent) : MyAppointmentsModel(parent)
{
    m_rows.setSource(source.appointments());
}

void MyAppointmentsModel::attach(StateContainer &state)
{
    m_rows.setSource(state.shared<PatientAppointments>()->appointments());
}

} // namespace qelora
