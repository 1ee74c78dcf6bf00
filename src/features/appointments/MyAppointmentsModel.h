#pragma once

#include "core/state/RecordList.h"
#include "features/appointments/Appointment.h"

#include <QtQml/qqmlregistration.h>

namespace qelora {

class PatientAppointments;

// The patient's appointments in the server's order. Roles: the properties
// of Appointment (id, doctorName, date, time, status, chiefComplaint,
// hasChiefComplaint, feesCollected, queueNumber, statusBadge, statusColour,
// tab) and "record", the whole Appointment.
class MyAppointmentsModel : public qelora::RecordListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MyAppointmentsModel(QObject *parent = nullptr);
    explicit MyAppointmentsModel(PatientAppointments &source, QObject *parent = nullptr);

    const QList<Appointment> &records() const { return m_rows.records(); }

protected:
    void attach(StateContainer &state) override;

private:
    RecordRows<Appointment> m_rows;
};

} // namespace qelora
