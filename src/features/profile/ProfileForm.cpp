/*
 * Edits the signed-in patient's profile and sends it through AuthService. The fields are filled
 * once in start(), changed through setters that share one changed() signal, and copied by save()
 * into an Action that wraps the service's callback. The form's running state combines that Action
 * with the service's own loading, so a save is also held back while the service is busy with
 * something else.
 */
#include "features/profile/ProfileForm.h"

#include "core/platform/FileChoice.h"
#include "core/session/AuthService.h"
#include "core/state/Action.h"
#include "core/state/StateContainer.h"

#include <QCoreApplication>

namespace qelora {

namespace {
constexpr const char *context = "qelora::ProfileForm";

QString text(const char *source)
{
    return QCoreApplication::translate(context, source);
}
} // namespace

ProfileForm::ProfileForm(QObject *parent) : QObject(parent), m_action(new Action(this))
{
    connect(m_action, &Action::stateChanged, this, &ProfileForm::changed);
}

void ProfileForm::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this))
        start(state->auth());
}

void ProfileForm::start(AuthService *auth)
{
    m_auth = auth;
    if (m_auth) {
        connect(m_auth, &AuthStateHolder::stateChanged, this, &ProfileForm::changed);
        // The fields are copied only here. Later auth changes merely emit changed(), so they do
        // not overwrite what the user is typing.
        if (const auto &user = m_auth->state().user()) {
            m_fullName = user->fullName;
            m_email = user->email;
            m_city = user->city.value_or(QString());
        }
    }
    emit changed();
}

QString ProfileForm::pickedPictureName() const
{
    return m_pickedPicture.isEmpty() ? QString() : fileDisplayName(m_pickedPicture);
}

QUrl ProfileForm::pickedPictureUrl() const
{
    return m_pickedPicture.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_pickedPicture);
}

QString ProfileForm::nameError() const
{
    // No error shows before the first save attempt. After that it follows the name as it is
    // edited, and a name of spaces only counts as empty.
    if (!m_validated || !m_fullName.trimmed().isEmpty())
        return {};
    return text(QT_TRANSLATE_NOOP("qelora::ProfileForm", "يرجى كتابة الاسم"));
}

bool ProfileForm::isRunning() const
{
    return m_action->isRunning() || (m_auth && m_auth->isLoading());
}

QString ProfileForm::fileFilterLabel() const
{
    return text(QT_TRANSLATE_NOOP("qelora::ProfileForm", "الصورة الشخصية"));
}

QStringList ProfileForm::fileExtensions() const
{
    return {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")};
}

void ProfileForm::pickPicture(const QString &path)
{
    if (path.isEmpty())
        return;
    set(m_pickedPicture, path);
}

bool ProfileForm::save()
{
    // Set before the checks below, so a save stopped by an empty name still makes nameError
    // appear.
    m_validated = true;
    emit changed();
    if (!m_auth || isRunning() || m_fullName.trimmed().isEmpty())
        return false;
    // Applies only with the section open and a new password typed; an open section with an empty
    // new password sends no new password.
    if (m_changePassword && !m_newPassword.isEmpty() && m_newPassword != m_confirmPassword) {
        emit mismatch();
        return false;
    }
    std::optional<QString> next;
    std::optional<QString> current;
    if (m_changePassword && !m_newPassword.isEmpty())
        next = m_newPassword;
    if (m_changePassword && !m_currentPassword.isEmpty())
        current = m_currentPassword;
    const QString city = m_city.trimmed();
    const QString email = m_email.trimmed();
    const QString fullName = m_fullName.trimmed();
    const QString picture = m_pickedPicture;
    QPointer<AuthService> auth = m_auth;
    QPointer<ProfileForm> self(this);
    return m_action->run([=](QObject *, Action::Done done) {
        // Finishes the action even when the service is gone; otherwise it would stay running and
        // block later saves.
        if (!auth)
            return done(OtherFailure{QString()});
        auth->updateProfile(city, email, fullName, next, current, picture, [=](bool ok) {
            const QString error = auth ? auth->errorMessage() : QString();
            // The action ends before the form's signals, so handlers of saved() or refused() see
            // its final state.
            done(ok ? std::nullopt : std::optional<Failure>(OtherFailure{error}));
            if (!self)
                return;
            if (!ok) {
                emit self->refused(error);
                return;
            }
            // Cleared directly rather than through the setters, so one changed() covers all five
            // fields. Name, e-mail and city stay as entered.
            self->m_pickedPicture.clear();
            self->m_changePassword = false;
            self->m_currentPassword.clear();
            self->m_newPassword.clear();
            self->m_confirmPassword.clear();
            emit self->changed();
            emit self->saved();
        });
    });
}

} // namespace qelora
