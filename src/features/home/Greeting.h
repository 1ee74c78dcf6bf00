#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class AuthService;
class Clock;
class StateContainer;

// The home screen's greeting, followed by the patient's name or the guest's
// address: taken from the container's clock when the screen is built and
// again when the patient changes; it does not follow the clock.
class Greeting : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit Greeting(QObject *parent = nullptr);
    void start(StateContainer &state);

    QString text() const { return m_text; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void textChanged();

private:
    void update();

    QPointer<AuthService> m_auth;
    const Clock *m_clock = nullptr;
    QString m_text;
};

} // namespace qelora
