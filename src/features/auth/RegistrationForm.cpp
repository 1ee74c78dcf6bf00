/*
 * Checks the registration fields and sends them to AuthService as a single action. A submit passes
 * three gates in order: the form is free to submit, no field has a message, and the two passwords
 * agree. The service comes from start, and until then canSubmit is false and a submit does no more
 * than show the messages.
 */
#include "features/auth/RegistrationForm.h"

#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/auth/AuthForms.h"

namespace qelora {

RegistrationForm::RegistrationForm(QObject *parent) : QObject(parent), m_action(new Action(this))
{
    connect(m_action, &Action::stateChanged, this, &RegistrationForm::canSubmitChanged);
    connect(m_action, &Action::succeeded, this, &RegistrationForm::registered);
}

void RegistrationForm::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this))
        start(*state);
}

void RegistrationForm::start(StateContainer &state)
{
    m_auth = state.auth();
    connect(m_auth, &AuthStateHolder::stateChanged, this, &RegistrationForm::canSubmitChanged);
    emit canSubmitChanged();
}

// Takes the member itself by reference, so the setters share one comparison and one signal;
// setting an equal text stays silent.
void RegistrationForm::setField(QString &field, const QString &text)
{
    if (field == text)
        return;
    field = text;
    emit fieldsChanged();
}

QString RegistrationForm::firstNameError() const
{
    return m_validated ? AuthForms::requiredError(m_firstName) : QString();
}

QString RegistrationForm::lastNameError() const
{
    return m_validated ? AuthForms::requiredError(m_lastName) : QString();
}

QString RegistrationForm::phoneError() const
{
    return m_validated ? AuthForms::registrationPhoneError(m_phone) : QString();
}

QString RegistrationForm::passwordError() const
{
    return m_validated ? AuthForms::registrationPasswordError(m_password) : QString();
}

QString RegistrationForm::confirmationError() const
{
    return m_validated ? AuthForms::confirmationError(m_confirmation) : QString();
}

// Built on the visible messages, which are empty before the first attempt, so it only means
// something once m_validated is true. submit sets that flag first for this reason.
bool RegistrationForm::hasFieldErrors() const
{
    return !firstNameError().isEmpty() || !lastNameError().isEmpty() || !phoneError().isEmpty()
        || !passwordError().isEmpty() || !confirmationError().isEmpty();
}

bool RegistrationForm::canSubmit() const
{
    return m_auth && !m_auth->isLoading() && !m_action->isRunning();
}

void RegistrationForm::submit()
{
    m_validated = true;
    emit fieldsChanged();
    if (!canSubmit() || hasFieldErrors())
        return;
    // confirmationError sees only the confirmation, so a mismatch belongs to no field and is sent
    // as incomplete instead. The comparison is exact: "abc" and "abc " differ.
    if (AuthForms::passwordsDiffer(m_password, m_confirmation)) {
        emit incomplete(tr("كلمات المرور غير متطابقة"));
        return;
    }
    AuthService *auth = m_auth;
    // Names and phone are trimmed, the password is sent as typed. The copies keep the request
    // unchanged if the fields are edited meanwhile.
    const QString firstName = m_firstName.trimmed();
    const QString lastName = m_lastName.trimmed();
    const QString phone = m_phone.trimmed();
    const QString gender = m_gender;
    const QString password = m_password;
    m_action->run([=](QObject *, Action::Done done) {
        // Gender stands between the two names and the password before the phone. These are all
        // strings, so a swapped pair would still compile.
        auth->registerPatient(firstName, gender, lastName, password, phone, [auth, done](bool ok) {
            done(ok ? std::nullopt : std::optional<Failure>(OtherFailure{auth->errorMessage()}));
        });
    });
}

} // namespace qelora
