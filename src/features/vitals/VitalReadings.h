#pragma once

#include "core/state/LoadFamily.h"
#include "core/state/RecordList.h"
#include "features/vitals/VitalReading.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class StateContainer;

// The topic that every list of readings follows: a saved reading
// invalidates it, so each type fetches again when it is next shown.
inline const QString vitalReadingsTopic = QStringLiteral("vital-readings");

// The text of a refused or unreadable list without the server's words.
QString vitalReadingsFailureText(); // "تعذر تحميل القراءات"

// The patient's readings for the run (state.shared<VitalReadingsSource>()),
// one cached load per type code: GET "api/patient/vitals/" with "vital_type"
// set to the code (left out for an empty code), read by readVitalReadings.
// Signed out each list is empty without any request. A failure (no
// connection, a refusal, an unreadable reply) is the load's error with its
// Arabic text, so that the screen can tell it from an empty list and offer
// to try again; readingsOf() then gives the empty list, as it does for every
// other reader. Fetched again when the patient changes and when the topic
// is invalidated; the lists stay cached for the run.
class VitalReadingsSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit VitalReadingsSource(StateContainer &state);
    static VitalReadingsSource *create(QQmlEngine *qml, QJSEngine *js);

    ListLoad<VitalReading> *readings(const QString &vitalType);
    // The list of the type while it is shown (ready, or fetched again with
    // the earlier list at hand); empty otherwise.
    QList<VitalReading> readingsOf(const QString &vitalType);

    // Marks every type's list stale.
    Q_INVOKABLE void invalidateAll();

private:
    StateContainer &m_state;
    LoadFamily<QString, ListLoad<VitalReading>> m_lists;
};

// The readings of one type for the screen's list and chart:
// `VitalReadingsModel { vitalType: "glucose" }`, in the server's order. The
// list is fetched while the model exists; `load` is its state. Roles: the
// properties of VitalReading (vitalType, typeLabel, notes, isCritical,
// recordedAt, valueLine, recordedDate) and "record", the whole reading.
class VitalReadingsModel : public qelora::RecordListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString vitalType READ vitalType WRITE setVitalType NOTIFY vitalTypeChanged)

public:
    explicit VitalReadingsModel(QObject *parent = nullptr);
    VitalReadingsModel(VitalReadingsSource &source, const QString &vitalType, QObject *parent = nullptr);

    const QList<VitalReading> &records() const { return m_rows.records(); }
    QString vitalType() const { return m_vitalType; }
    void setVitalType(const QString &vitalType);

signals:
    void vitalTypeChanged();
    // The rows were replaced or changed.
    void recordsChanged();

protected:
    void attach(StateContainer &state) override;

private:
    void follow();

    RecordRows<VitalReading, QString> m_rows;
    QPointer<VitalReadingsSource> m_source;
    QString m_vitalType = QStringLiteral("blood_pressure");
};

} // namespace qelora
