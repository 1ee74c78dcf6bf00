#pragma once

#include "features/emergency/HealthPass.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class StateContainer;

// The signed-in patient's health pass for the run
// (state.shared<HealthPassSource>()), made on the device from the profile,
// the emergency record and the medical file's prescriptions. It is made
// again whenever one of them changes (and only then, so its time of issue
// and its code stay put while nothing changes); absent when signed out or
// without a profile. A record or file not loaded yet counts as none; while
// one is fetched again, its earlier value is used.
class HealthPassSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool present READ present NOTIFY passChanged)
    // The pass; an empty pass when absent.
    Q_PROPERTY(qelora::HealthPass pass READ passOrEmpty NOTIFY passChanged)
    // encodeHealthPassPayload of the pass ("" when absent).
    Q_PROPERTY(QString payload READ payload NOTIFY passChanged)

public:
    using TimeSource = std::function<std::chrono::system_clock::time_point()>;

    explicit HealthPassSource(StateContainer &state);
    static HealthPassSource *create(QQmlEngine *qml, QJSEngine *js);

    const std::optional<HealthPass> &pass() const { return m_pass; }
    bool present() const { return m_pass.has_value(); }
    HealthPass passOrEmpty() const { return m_pass.value_or(HealthPass()); }
    QString payload() const { return m_pass ? encodeHealthPassPayload(*m_pass) : QString(); }

    // A screen showing the pass watches the record and the file it is made
    // from, so that both are fetched while it shows.
    Q_INVOKABLE void watch();
    Q_INVOKABLE void unwatch();

    // Opens the pass sheet over the current screen (the home, the profile,
    // the drawer and the assistant all open it this way).
    Q_INVOKABLE void showHealthPassSheet();

    // Tests fix the time of issue.
    void setTimeSource(TimeSource now);

signals:
    void passChanged();

private:
    struct Inputs
    {
        UserProfile profile;
        std::optional<EmergencyRecord> record;
        int prescriptionCount = 0;
        bool operator==(const Inputs &) const = default;
    };
    void recompute();

    StateContainer &m_state;
    TimeSource m_now;
    std::optional<Inputs> m_inputs;
    std::optional<HealthPass> m_pass;
};

// The location of the pass sheet's component.
QUrl healthPassSheetUrl();

} // namespace qelora
