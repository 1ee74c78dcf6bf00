#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class Action;
class AuthService;
class StateContainer;

// The sign-in form: a Yemeni mobile number and a password, or a Google
// account. The field messages show once the patient has tried to sign in;
// the server's refusal is the sign-in state's message.
class LoginForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY messagesChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY messagesChanged)
    Q_PROPERTY(qelora::Action *action READ action CONSTANT)
    Q_PROPERTY(qelora::Action *googleAction READ googleAction CONSTANT)
    // No sign-in of any kind is running.
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)

public:
    explicit LoginForm(QObject *parent = nullptr);
    void start(StateContainer &state);

    QString phone() const { return m_phone; }
    void setPhone(const QString &phone);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    QString phoneError() const;
    QString passwordError() const;
    Action *action() const { return m_action; }
    Action *googleAction() const { return m_googleAction; }
    bool canSubmit() const;

    // Shows the field messages; signs in when they are all valid.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void signInWithGoogle();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void phoneChanged();
    void passwordChanged();
    void messagesChanged();
    void canSubmitChanged();
    // The patient is signed in, by either way.
    void signedIn();

private:
    QPointer<AuthService> m_auth;
    Action *m_action;
    Action *m_googleAction;
    QString m_phone;
    QString m_password;
    bool m_validated = false;
};

} // namespace qelora
