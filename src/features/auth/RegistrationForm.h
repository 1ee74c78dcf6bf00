/*
 * Offers QML the registration fields, their messages and a submit call. The setters go through
 * setField, and its single fieldsChanged signal makes bindings read both values and messages
 * again. Messages are not stored but worked out from the current text on each read, once
 * m_validated is set. Submission state is kept apart, in canSubmit and the action.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace qelora {

class Action;
class AuthService;
class StateContainer;

// The registration form of a new patient; a successful registration signs
// in at once. The field messages show once the patient has tried to submit.
class RegistrationForm : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY fieldsChanged)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY fieldsChanged)
    // "M" or "F".
    Q_PROPERTY(QString gender READ gender WRITE setGender NOTIFY fieldsChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY fieldsChanged)
    Q_PROPERTY(QString firstNameError READ firstNameError NOTIFY fieldsChanged)
    Q_PROPERTY(QString lastNameError READ lastNameError NOTIFY fieldsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY fieldsChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirmationError READ confirmationError NOTIFY fieldsChanged)
    Q_PROPERTY(qelora::Action *action READ action CONSTANT)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)

public:
    explicit RegistrationForm(QObject *parent = nullptr);
    // Gives the form its service; componentComplete calls it when the form sits under a container,
    // other callers may do so directly.
    void start(StateContainer &state);

    QString firstName() const { return m_firstName; }
    void setFirstName(const QString &text) { setField(m_firstName, text); }
    QString lastName() const { return m_lastName; }
    void setLastName(const QString &text) { setField(m_lastName, text); }
    QString phone() const { return m_phone; }
    void setPhone(const QString &text) { setField(m_phone, text); }
    QString gender() const { return m_gender; }
    void setGender(const QString &text) { setField(m_gender, text); }
    QString password() const { return m_password; }
    void setPassword(const QString &text) { setField(m_password, text); }
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString &text) { setField(m_confirmation, text); }

    // The five messages are empty until the first submit; afterwards they follow the text as it is
    // edited.
    QString firstNameError() const;
    QString lastNameError() const;
    QString phoneError() const;
    QString passwordError() const;
    QString confirmationError() const;
    Action *action() const { return m_action; }
    // False before start, while the auth state is loading and while a registration runs. It says
    // nothing about the fields, so a form with errors can still be submitted to show them.
    bool canSubmit() const;

    // Shows the field messages; registers when they are all valid and the
    // two passwords agree.
    Q_INVOKABLE void submit();

    void classBegin() override {}
    // QML calls this after the initial property values are assigned, so start runs on a filled
    // form.
    void componentComplete() override;

signals:
    // Also sent by submit without any edit, because turning validation on changes the messages.
    void fieldsChanged();
    void canSubmitChanged();
    // Something to mend first, as a short message.
    void incomplete(const QString &message);
    // Passed on from the action's success.
    void registered();

private:
    void setField(QString &field, const QString &text);
    bool hasFieldErrors() const;

    // Null before start, and again if the service is destroyed; canSubmit tests it first.
    QPointer<AuthService> m_auth;
    // A child of the form, which deletes it.
    Action *m_action;
    QString m_firstName;
    QString m_lastName;
    QString m_phone;
    // Starts with a value because submit does not check the gender.
    QString m_gender = QStringLiteral("M");
    QString m_password;
    QString m_confirmation;
    // Set by the first submit and not cleared again.
    bool m_validated = false;
};

} // namespace qelora
