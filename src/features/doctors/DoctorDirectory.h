#pragma once

#include "core/state/LoadFamily.h"
#include "core/state/RecordList.h"
#include "features/doctors/Biography.h"
#include "features/doctors/Doctor.h"
#include "features/doctors/DoctorFilter.h"
#include "features/doctors/Specialties.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class ApiClient;
class StateContainer;

// The doctor directory of the run: its search (shared by the home screen
// and the booking form), the first page of that search, the following
// pages, and the profiles of single doctors. A refusal of the list request
// gives an empty list; only a transport failure is an error.
class DoctorDirectory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString query READ query NOTIFY filterChanged)
    Q_PROPERTY(QString specialty READ specialty NOTIFY filterChanged)
    // The specialty chips: {key, titleAr, titleEn, icon}.
    Q_PROPERTY(QVariantList specialties READ specialtyRows CONSTANT)

public:
    explicit DoctorDirectory(StateContainer &state);
    static DoctorDirectory *create(QQmlEngine *qml, QJSEngine *js);

    const DoctorFilter &filter() const { return m_filter; }
    QString query() const { return m_filter.query; }
    QString specialty() const { return m_filter.specialty; }
    QVariantList specialtyRows() const;

    // The first page of the current search.
    ListLoad<Doctor> *list() const { return m_list; }
    // Fetches a following page of the current search.
    void fetchPage(QObject *context, int page, std::function<void(std::variant<RecordPage<Doctor>, Failure>)> done);

    // A new search text (the specialty stays) or specialty (the text
    // stays); the list fetches again when the filter changed.
    Q_INVOKABLE void setQuery(const QString &query);
    Q_INVOKABLE void setSpecialty(const QString &key);
    void setFilter(const DoctorFilter &filter);

    // The profile load of a doctor, one per id for the run.
    LoadOf<Doctor> *profile(qint64 doctorId);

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
    ListLoad<Doctor> *m_list;
    LoadFamily<qint64, LoadOf<Doctor>> m_profiles;
};

} // namespace qelora
