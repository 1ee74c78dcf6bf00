#pragma once

#include "core/state/Load.h"
#include "core/state/LoadFamily.h"
#include "features/vaccinations/VaccinationEntry.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class StateContainer;

// The text of a refused or unreadable schedule without the server's words.
QString vaccinationsFailureText(); // "تعذر تحميل جدول التطعيمات"

// The vaccination schedules for the run (state.shared<VaccinationScheduleSource>()),
// one cached load a patient id: GET "api/patient/vaccinations/", with the
// query key "patient_id" only for a non-empty id (a family member's
// dependentId; the empty id is the signed-in patient). Signed out a schedule
// is empty without any request; the schedules are fetched again when the
// patient changes. A failure is the load's error with its Arabic text, so
// that the screen tells it from an empty schedule and offers to try again.
class VaccinationScheduleSource : public QObject
{
    Q_OBJECT

public:
    using ScheduleLoad = LoadOf<QList<VaccinationEntry>>;

    explicit VaccinationScheduleSource(StateContainer &state);

    ScheduleLoad *schedule(const QString &patientId) { return m_loads.get(patientId); }

private:
    StateContainer &m_state;
    LoadFamily<QString, ScheduleLoad> m_loads;
};

// The schedule of one patient id for a list view, grouped by milestone
// (groupVaccinations): one row a dose, the groups one after another, smallest
// age first. Roles: "record" (the VaccinationEntry), "heading" (its
// milestone's heading, the view's section), and "firstOfGroup".
class VaccinationScheduleModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The family member's id; empty: the signed-in patient.
    Q_PROPERTY(QString patientId READ patientId WRITE setPatientId NOTIFY patientIdChanged)
    Q_PROPERTY(qelora::Load *load READ load NOTIFY loadChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { RecordRole = Qt::UserRole, HeadingRole, FirstOfGroupRole };

    explicit VaccinationScheduleModel(QObject *parent = nullptr);
    // A model over the run's source, for C++.
    explicit VaccinationScheduleModel(VaccinationScheduleSource &source, QObject *parent = nullptr);
    ~VaccinationScheduleModel() override;

    QString patientId() const { return m_patientId; }
    void setPatientId(const QString &id);
    Load *load() const { return m_load; }
    int count() const { return int(m_rows.size()); }
    const QList<VaccinationEntry> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void patientIdChanged();
    void loadChanged();
    void countChanged();

private:
    void follow();
    void update();

    QPointer<VaccinationScheduleSource> m_source;
    QString m_patientId;
    QPointer<VaccinationScheduleSource::ScheduleLoad> m_load;
    QList<VaccinationEntry> m_rows;
    QList<bool> m_first;
};

} // namespace qelora
