#pragma once

#include "core/state/Load.h"
#include "features/emergency/EmergencyRecord.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class Action;
class StateContainer;

// The topic that the emergency record follows: a save invalidates it, so the
// card, the pass and the safety checks are computed again.
inline const QString emergencyRecordTopic = QStringLiteral("emergency-record");

// The text of a refused or unreadable record without the server's words.
QString emergencyRecordFailureText(); // "تعذر تحميل بطاقة الطوارئ"
// The text of a refused save without the server's words.
QString emergencyRecordSaveFailureText(); // "فشل تحديث بطاقة الطوارئ"

// The signed-in patient's emergency record for the run
// (state.shared<EmergencyRecordSource>()): GET "api/patient/emergency-id/"
// read by readEmergencyRecord. Signed out it is absent without any request.
// Every failure leaves the record absent (record()), which is what the pass
// and the safety checks read; the load keeps the failure, so that the card
// screen can tell a patient without a card (hasNoCard: the server answered
// 404) and a failed load (offered again) from a signed-out visitor. Fetched
// again when the patient changes and after each save.
class EmergencyRecordSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qelora::Load *load READ load CONSTANT)
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY recordChanged)
    // The record; the defaults when absent.
    Q_PROPERTY(qelora::EmergencyRecord record READ recordOrDefault NOTIFY recordChanged)
    Q_PROPERTY(bool hasNoCard READ hasNoCard NOTIFY recordChanged)
    // running, failed and the failure's Arabic text of the last save.
    Q_PROPERTY(qelora::Action *saving READ saving CONSTANT)

public:
    explicit EmergencyRecordSource(StateContainer &state);
    static EmergencyRecordSource *create(QQmlEngine *qml, QJSEngine *js);

    Load *load() const { return m_load; }
    // The record read last while it is shown (ready, or fetched again with the
    // earlier record at hand); absent otherwise.
    std::optional<EmergencyRecord> record() const;
    bool hasRecord() const { return record().has_value(); }
    EmergencyRecord recordOrDefault() const { return record().value_or(EmergencyRecord()); }
    // The server has no card for the patient (its load was answered 404).
    bool hasNoCard() const;
    Action *saving() const { return m_saving; }

    Q_INVOKABLE void invalidate();

    // PATCH "api/patient/emergency-id/" with emergencyRecordBody(edited). On
    // "success" the record is invalidated and `done` gets true; any failure
    // (the server's "message", or "فشل تحديث بطاقة الطوارئ") stays in
    // saving() and `done` gets false. Returns whether the save started (not
    // while another runs; `done` is not called then).
    bool saveEmergencyRecord(const EmergencyRecord &edited, std::function<void(bool)> done);

signals:
    void recordChanged();

private:
    StateContainer &m_state;
    LoadOf<std::optional<EmergencyRecord>> *m_load;
    Action *m_saving;
};

// The edit sheet's entries while it is open, started from the record shown;
// a refused save leaves them as they are.
class EmergencyRecordForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bloodGroup MEMBER m_bloodGroup NOTIFY changed)
    Q_PROPERTY(QString severeAllergies MEMBER m_severeAllergies NOTIFY changed)
    Q_PROPERTY(QString chronicConditions MEMBER m_chronicConditions NOTIFY changed)
    Q_PROPERTY(QString lifeSupportMeds MEMBER m_lifeSupportMeds NOTIFY changed)
    Q_PROPERTY(QString contactName MEMBER m_contactName NOTIFY changed)
    Q_PROPERTY(QString contactPhone MEMBER m_contactPhone NOTIFY changed)
    Q_PROPERTY(QString contactRelation MEMBER m_contactRelation NOTIFY changed)
    Q_PROPERTY(QString criticalNotes MEMBER m_criticalNotes NOTIFY changed)
    Q_PROPERTY(bool isOrganDonor MEMBER m_isOrganDonor NOTIFY changed)
    // The drop-down's entry for the blood group: its index among
    // bloodGroupCodes(), or that of "UNKNOWN" for a code that is none of them.
    Q_PROPERTY(int bloodGroupIndex READ bloodGroupIndex NOTIFY changed)

public:
    explicit EmergencyRecordForm(QObject *parent = nullptr);
    // A form that saves through `source` (in QML: the run's source).
    explicit EmergencyRecordForm(EmergencyRecordSource &source, QObject *parent = nullptr);

    // Takes every entry from the record (the defaults for none).
    Q_INVOKABLE void startFrom(const qelora::EmergencyRecord &record);
    EmergencyRecord edited() const;
    int bloodGroupIndex() const;

    // Saves through the run's EmergencyRecordSource; returns whether the
    // save started. Its end is told by saved() or refused().
    Q_INVOKABLE bool submit();

signals:
    void changed();
    void saved();
    void refused(const QString &text);

private:
    EmergencyRecordSource *source() const;

    QPointer<EmergencyRecordSource> m_source;
    QString m_bloodGroup = QStringLiteral("UNKNOWN");
    QString m_severeAllergies;
    QString m_chronicConditions;
    QString m_lifeSupportMeds;
    QString m_contactName;
    QString m_contactPhone;
    QString m_contactRelation;
    QString m_criticalNotes;
    bool m_isOrganDonor = false;
};

} // namespace qelora
