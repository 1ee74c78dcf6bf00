#pragma once

#include "core/api/ApiFailure.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace qelora {

// The state of an action (book, cancel, pay, save): idle, running, or failed
// with the Arabic text of its failure. A new run clears the last failure.
// Each action belongs to the form or screen that starts it, so a screen
// learns of its own outcome only.
class Action : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ isFailed NOTIFY stateChanged)
    // The Arabic text of the last failure; empty while running or after a success.
    Q_PROPERTY(QString error READ errorText NOTIFY stateChanged)
    QML_ELEMENT
    QML_UNCREATABLE("owned by the form or screen that starts it")

public:
    using Done = std::function<void(std::optional<Failure>)>;
    using Body = std::function<void(QObject *context, Done done)>;

    explicit Action(QObject *parent = nullptr) : QObject(parent) {}

    bool isRunning() const { return m_running; }
    bool isFailed() const { return m_failure.has_value(); }
    QString errorText() const { return m_failure ? describeFailure(*m_failure) : QString(); }

    // Runs the body unless a run is in progress; returns whether it started.
    bool run(Body body);
    Q_INVOKABLE void reset();

signals:
    void stateChanged();
    void succeeded();
    void failedWith(const QString &text);

private:
    bool m_running = false;
    std::optional<Failure> m_failure;
    quint64 m_run = 0;
};

} // namespace qelora
