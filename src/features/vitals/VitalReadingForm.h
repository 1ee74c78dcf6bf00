#pragma once

#include "features/vitals/VitalReading.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class Action;
class StateContainer;

// The text of a refused save without the server's words.
QString vitalReadingSaveFailureText(); // "فشل حفظ القراءة"

// Saves readings for the run (state.shared<VitalReadingSaver>()) and holds
// the state of the last save: Done until the first save, then Running, and
// Done or Failed (with the Arabic text in `saving`).
class VitalReadingSaver : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(SaveState saveState READ saveState NOTIFY saveStateChanged)
    // running, failed and the failure's text of the last save.
    Q_PROPERTY(qelora::Action *saving READ saving CONSTANT)

public:
    enum class SaveState { Idle, Running, Done, Failed };
    Q_ENUM(SaveState)

    explicit VitalReadingSaver(StateContainer &state);
    static VitalReadingSaver *create(QQmlEngine *qml, QJSEngine *js);

    SaveState saveState() const { return m_saveState; }
    Action *saving() const { return m_saving; }

    // POST "api/patient/vitals/" with the body. On "success" every type's
    // list is invalidated and `done` gets true; any failure (the server's
    // "message", or "فشل حفظ القراءة") stays in saving() and `done` gets
    // false. Returns whether the save started (not while another runs;
    // `done` is not called then).
    bool saveVitalReading(const json::Json &body, std::function<void(bool)> done);

signals:
    void saveStateChanged();

private:
    void setSaveState(SaveState state);

    StateContainer &m_state;
    Action *m_saving;
    SaveState m_saveState = SaveState::Done;
};

// The add sheet's entries for one type while it is open; they start empty
// (the glucose timing at "fasting") and a refused save leaves them as typed.
class VitalReadingForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString vitalType MEMBER m_vitalType NOTIFY changed)
    Q_PROPERTY(QString systolic MEMBER m_systolic NOTIFY changed)
    Q_PROPERTY(QString diastolic MEMBER m_diastolic NOTIFY changed)
    Q_PROPERTY(QString glucose MEMBER m_glucose NOTIFY changed)
    Q_PROPERTY(QString glucoseContext MEMBER m_glucoseContext NOTIFY changed)
    Q_PROPERTY(QString weight MEMBER m_weight NOTIFY changed)
    Q_PROPERTY(QString height MEMBER m_height NOTIFY changed)
    Q_PROPERTY(QString spo2 MEMBER m_spo2 NOTIFY changed)
    Q_PROPERTY(QString temperature MEMBER m_temperature NOTIFY changed)
    Q_PROPERTY(QString notes MEMBER m_notes NOTIFY changed)
    // The drop-down's entry for the timing (0 for a code that is none of them).
    Q_PROPERTY(int glucoseContextIndex READ glucoseContextIndex NOTIFY changed)
    // Why the last save failed ("" before a failure and once a save starts).
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)

public:
    explicit VitalReadingForm(QObject *parent = nullptr);
    // A form that saves through `saver` (in QML: the run's saver).
    explicit VitalReadingForm(VitalReadingSaver &saver, QObject *parent = nullptr);

    VitalEntry entry() const;
    json::Json body() const { return vitalReadingBody(entry()); }
    int glucoseContextIndex() const;
    QString failure() const { return m_failure; }
    bool isRunning() const;

    Q_INVOKABLE void setGlucoseContextIndex(int index);
    // Saves through the saver; returns whether the save started. Its end is
    // told by saved() or refused() (with the text also in `failure`).
    Q_INVOKABLE bool submit();

signals:
    void changed();
    void failureChanged();
    void runningChanged();
    void saved();
    void refused(const QString &text);

private:
    VitalReadingSaver *saver();

    QPointer<VitalReadingSaver> m_saver;
    QString m_vitalType = QStringLiteral("blood_pressure");
    QString m_systolic;
    QString m_diastolic;
    QString m_glucose;
    QString m_glucoseContext = QStringLiteral("fasting");
    QString m_weight;
    QString m_height;
    QString m_spo2;
    QString m_temperature;
    QString m_notes;
    QString m_failure;
};

} // namespace qelora
