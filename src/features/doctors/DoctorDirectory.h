#pragma once

#include "core/state/LoadFamily.h"
#include "core/state/Load.h"
#include "features/doctors/Doctor.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class ApiClient;

// The doctors of the directory's current search (the first page of it).
// Envelopes other than "success" give an empty list; only a transport
// failure is an error.
class DoctorListSource : public LoadOf<QList<Doctor>>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the doctor directory")
    Q_PROPERTY(QVariantList doctors READ doctorList NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)

public:
    using LoadOf::LoadOf;
    QVariantList doctorList() const;
    int count() const { return int(value().size()); }
};

// One doctor's full record with the working hours.
class DoctorProfileSource : public LoadOf<Doctor>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the doctor directory")
    Q_PROPERTY(qelora::Doctor doctor READ doctor NOTIFY stateChanged)

public:
    using LoadOf::LoadOf;
    Doctor doctor() const { return value(); }
};

// The directory: its search (shared by the home screen and the booking
// form), the list of that search and the profiles of single doctors.
class DoctorDirectory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the state container")
    Q_PROPERTY(QString query READ query NOTIFY filterChanged)
    Q_PROPERTY(QString specialty READ specialty NOTIFY filterChanged)
    Q_PROPERTY(qelora::DoctorListSource *list READ list CONSTANT)
    // The specialty chips: key, titleAr, titleEn, icon.
    Q_PROPERTY(QVariantList specialties READ specialtyRows CONSTANT)

public:
    explicit DoctorDirectory(ApiClient *api, QObject *parent = nullptr);

    const DoctorFilter &filter() const { return m_filter; }
    QString query() const { return m_filter.query; }
    QString specialty() const { return m_filter.specialty; }
    DoctorListSource *list() const { return m_list; }
    QVariantList specialtyRows() const;

    // A new search text (the specialty stays) or specialty (the text
    // stays); the list fetches again when the filter changed.
    Q_INVOKABLE void setQuery(const QString &query);
    Q_INVOKABLE void setSpecialty(const QString &key);
    void setFilter(const DoctorFilter &filter);

    // The profile load of a doctor, one per id for the run.
    Q_INVOKABLE qelora::DoctorProfileSource *profile(qint64 doctorId);

    // The name shown after "د. " in the current language.
    Q_INVOKABLE QString displayName(const qelora::Doctor &doctor) const;
    Q_INVOKABLE QString titleOf(const QString &specialization) const { return specialtyTitle(specialization); }
    // {arabic, english} of a biography.
    Q_INVOKABLE QVariantMap bioParts(const QString &bio) const;

signals:
    void filterChanged();

private:
    ApiClient *m_api;
    DoctorFilter m_filter;
    DoctorListSource *m_list;
    LoadFamily<qint64, DoctorProfileSource> m_profiles;
};

} // namespace qelora
