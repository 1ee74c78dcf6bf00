/*
 * Holds the sign-in fields and runs either a password or a Google sign-in, each through its own
 * action over one shared AuthService. The form stays idle until start hands it the service, which
 * componentComplete does when it finds a container. From then on canSubmit joins the service's
 * loading state with both actions, so one kind of sign-in blocks the other. Success of either
 * action goes out as signedIn.
 */
#include "features/auth/LoginForm.h"

#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"
#include "features/auth/AuthForms.h"

namespace qelora {

namespace {

// Runs a sign-in of the service as an action: its failure is the sign-in
// state's message (empty when the patient gave up, as with Google).
void runSignIn(Action *action, AuthService *auth, std::function<void(AuthService *, AuthService::Done)> signIn)
{
    // The action expects an optional failure, so the service's bool is turned round: true becomes
    // an empty optional, false becomes the message the service holds at that moment.
    action->run([auth, signIn](QObject *, Action::Done done) {
        signIn(auth, [auth, done](bool ok) {
            done(ok ? std::nullopt : std::optional<Failure>(OtherFailure{auth->errorMessage()}));
        });
    });
}

} // namespace

LoginForm::LoginForm(QObject *parent)
    : QObject(parent), m_action(new Action(this)), m_googleAction(new Action(this))
{
    // canSubmit reads both actions, so a change in either must announce it again.
    for (Action *action : {m_action, m_googleAction}) {
        connect(action, &Action::stateChanged, this, &LoginForm::canSubmitChanged);
        connect(action, &Action::succeeded, this, &LoginForm::signedIn);
    }
}

void LoginForm::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this))
        start(*state);
}

void LoginForm::start(StateContainer &state)
{
    m_auth = state.auth();
    connect(m_auth, &AuthStateHolder::stateChanged, this, &LoginForm::canSubmitChanged);
    // The service has just gone from null to set, which changes canSubmit without any of the
    // connected signals firing.
    emit canSubmitChanged();
}

void LoginForm::setPhone(const QString &phone)
{
    if (phone == m_phone)
        return;
    m_phone = phone;
    emit phoneChanged();
    // The phone message is computed from the text on each read, so an edit after the first attempt
    // can change it.
    emit messagesChanged();
}

void LoginForm::setPassword(const QString &password)
{
    if (password == m_password)
        return;
    m_password = password;
    emit passwordChanged();
    emit messagesChanged();
}

QString LoginForm::phoneError() const
{
    return m_validated ? AuthForms::loginPhoneError(m_phone) : QString();
}

QString LoginForm::passwordError() const
{
    return m_validated ? AuthForms::loginPasswordError(m_password) : QString();
}

bool LoginForm::canSubmit() const
{
    return m_auth && !m_auth->isLoading() && !m_action->isRunning() && !m_googleAction->isRunning();
}

void LoginForm::submit()
{
    // Must be set before the signal, or QML would read the messages again while they are still
    // held back.
    m_validated = true;
    emit messagesChanged();
    if (!canSubmit() || !AuthForms::loginPhoneError(m_phone).isEmpty()
        || !AuthForms::loginPasswordError(m_password).isEmpty())
        return;
    // Only the phone is trimmed; spaces in a password count. Both are copied, so edits made during
    // the sign-in don't reach it.
    const QString phone = m_phone.trimmed();
    const QString password = m_password;
    runSignIn(m_action, m_auth, [phone, password](AuthService *auth, AuthService::Done done) {
        auth->login(phone, password, std::move(done));
    });
}

void LoginForm::signInWithGoogle()
{
    // Leaves m_validated alone: a Google sign-in needs no fields, so it brings up no messages
    // under empty ones.
    if (!canSubmit())
        return;
    runSignIn(m_googleAction, m_auth,
              [](AuthService *auth, AuthService::Done done) { auth->signInWithGoogle(std::move(done)); });
}

} // namespace qelora
