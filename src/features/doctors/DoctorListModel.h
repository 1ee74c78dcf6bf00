#pragma once

#include "core/state/RecordList.h"
#include "features/doctors/Doctor.h"

#include <QtQml/qqmlregistration.h>

namespace qelora {

class DoctorDirectory;

// The doctors of the directory's current search, page after page as the
// view scrolls. Roles: the properties of Doctor (id, fullName, fullNameAr,
// specialization, profilePicture, rating, experienceYears, consultationFee,
// bio, clinicName, clinicAddress, clinicPhone, hasClinicName,
// hasClinicAddress, schedules) and "record", the whole Doctor.
class DoctorListModel : public qelora::RecordListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DoctorListModel(QObject *parent = nullptr);
    // A model of the directory's list, for C++.
    explicit DoctorListModel(DoctorDirectory &directory, QObject *parent = nullptr);

    const QList<Doctor> &records() const { return m_rows.records(); }

protected:
    void attach(StateContainer &state) override;

private:
    RecordRows<Doctor> m_rows;
    void show(DoctorDirectory &directory);
};

} // namespace qelora
