#pragma once

#include "core/state/Load.h"
#include "features/doctors/Doctor.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class DoctorDirectory;

// One doctor's full record with the working hours, by id:
// `DoctorProfile { doctorId: root.doctorId }`. The profile is fetched once
// per run and shared by every screen that shows the doctor; it is fetched
// while this object exists.
class DoctorProfile : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double doctorId READ doctorIdNumber WRITE setDoctorIdNumber NOTIFY doctorIdChanged)
    Q_PROPERTY(qelora::Load *load READ load NOTIFY doctorIdChanged)
    // The profile has been read at least once.
    Q_PROPERTY(bool known READ isKnown NOTIFY changed)
    Q_PROPERTY(qelora::Doctor doctor READ doctor NOTIFY changed)

public:
    explicit DoctorProfile(QObject *parent = nullptr);
    // A profile over the directory, for C++.
    explicit DoctorProfile(DoctorDirectory &directory, QObject *parent = nullptr);
    ~DoctorProfile() override;

    qint64 doctorId() const { return m_doctorId; }
    double doctorIdNumber() const { return double(m_doctorId); }
    void setDoctorIdNumber(double id) { setDoctorId(qint64(id)); }
    void setDoctorId(qint64 id);
    Load *load() const;
    bool isKnown() const;
    Doctor doctor() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void doctorIdChanged();
    void changed();

private:
    void follow();

    QPointer<DoctorDirectory> m_directory;
    qint64 m_doctorId = 0;
    QPointer<LoadOf<Doctor>> m_load;
};

} // namespace qelora
