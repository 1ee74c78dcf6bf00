#pragma once

#include "core/state/RecordList.h"
#include "features/medications/Adherence.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class Action;
class StateContainer;

// The topic that the adherence log follows: each recorded dose invalidates it.
inline const QString adherenceLogTopic = QStringLiteral("adherence-log");

// The text of a refused or unreadable log without the server's words.
QString adherenceLogFailureText(); // "تعذر تحميل سجل الجرعات"
// The text of a refused dose without the server's words.
QString doseFailureText(); // "فشل تسجيل الجرعة"

// The signed-in patient's adherence log for the run
// (state.shared<AdherenceLogSource>()): GET "api/patient/adherence/" read by
// readAdherenceLog, in the server's order. Signed out it is the empty log
// without any request. A failure is the load's error with its Arabic text,
// so that the reminder can tell it from an empty log and offer to try again;
// entries() then gives the empty log. Fetched again when the patient changes
// and after each recorded dose.
class AdherenceLogSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qelora::Load *load READ load CONSTANT)

public:
    explicit AdherenceLogSource(StateContainer &state);
    static AdherenceLogSource *create(QQmlEngine *qml, QJSEngine *js);

    ListLoad<AdherenceEntry> *logLoad() const { return m_load; }
    Load *load() const;
    // The log read last while it is shown; the empty log otherwise.
    QList<AdherenceEntry> entries() const;

    Q_INVOKABLE void invalidate();

private:
    StateContainer &m_state;
    ListLoad<AdherenceEntry> *m_load;
};

// Records doses for the run (state.shared<DoseLogger>()): one at a time
// for every medication, so that all the dose buttons wait while one is sent.
class DoseLogger : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // running, failed and the failure's Arabic text of the last dose.
    Q_PROPERTY(qelora::Action *state READ state CONSTANT)

public:
    explicit DoseLogger(StateContainer &state);
    static DoseLogger *create(QQmlEngine *qml, QJSEngine *js);

    Action *state() const { return m_action; }

    // POST "api/patient/adherence/" with doseBody(name, status, notes). On
    // "success" the log is invalidated and `done` gets true; any failure
    // (the server's "message", or "فشل تسجيل الجرعة") stays in state() and
    // `done` gets false. Returns whether the record started (not while
    // another runs; `done` is not called then).
    bool logDose(const QString &medicationName, const QString &status, const QString &notes,
                 std::function<void(bool)> done);

    // From the reminder: "تم التناول" (no notes) and "تخطي الجرعة" (the notes
    // "تخطي الجرعة"). taken() is answered by takenRecorded(name) on success.
    Q_INVOKABLE bool taken(const QString &medicationName);
    Q_INVOKABLE bool skipped(const QString &medicationName);

signals:
    void takenRecorded(const QString &medicationName);

private:
    StateContainer &m_state;
    Action *m_action;
};

// The adherence log for the reminder's list. Roles: medicationName,
// recordedAt, status, statusLabel, taken, recordedDate, and "record". The log
// is fetched while the model exists. Entries carry no id: a row is known by
// its content.
class AdherenceLogModel : public qelora::RecordListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AdherenceLogModel(QObject *parent = nullptr);
    explicit AdherenceLogModel(AdherenceLogSource &source, QObject *parent = nullptr);

    const QList<AdherenceEntry> &records() const { return m_rows.records(); }

protected:
    void attach(StateContainer &state) override;

private:
    RecordRows<AdherenceEntry, QString> m_rows;
};

} // namespace qelora
