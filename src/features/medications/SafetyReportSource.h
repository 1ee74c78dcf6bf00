#pragma once

#include "features/medications/MedicationSafety.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class StateContainer;

// The safety check of the signed-in patient's medications for the run
// (state.shared<SafetyReportSource>()): checkMedicationSafety of the
// prescriptions' names in the medical file and of the allergies written on
// the emergency record (split by splitMedicalList), checked again whenever
// either changes. No alert until the file has loaded once; while the file or
// the record is fetched again, the earlier one is used.
class SafetyReportSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qelora::SafetyReport report READ report NOTIFY reportChanged)
    Q_PROPERTY(bool hasAlert READ hasAlert NOTIFY reportChanged)
    // The first alert (an empty alert when there is none): the banner's.
    Q_PROPERTY(qelora::SafetyAlert firstAlert READ firstAlert NOTIFY reportChanged)

public:
    explicit SafetyReportSource(StateContainer &state);
    static SafetyReportSource *create(QQmlEngine *qml, QJSEngine *js);

    const SafetyReport &report() const { return m_report; }
    bool hasAlert() const { return m_report.hasAlert(); }
    SafetyAlert firstAlert() const { return m_report.firstAlert(); }

    // A screen showing the report watches the file and the record it is
    // checked from, so that both are fetched while it shows.
    Q_INVOKABLE void watch();
    Q_INVOKABLE void unwatch();

signals:
    void reportChanged();

private:
    void recheck();

    StateContainer &m_state;
    SafetyReport m_report;
};

} // namespace qelora
