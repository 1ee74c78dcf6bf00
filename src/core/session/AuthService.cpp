#include "core/session/AuthService.h"

#include "core/api/ApiClient.h"
#include "core/session/SessionStore.h"

#include <QPointer>

namespace qelora {

AuthService::AuthService(ApiClient *api, SessionStore *session, QObject *parent)
    : AuthStateHolder(parent), m_api(api), m_session(session)
{
}

void AuthService::checkSession()
{
    QPointer<AuthService> self(this);
    m_session->loadAccessToken([self](const QString &) {
        if (!self)
            return;
        if (!self->m_session->isSignedIn()) {
            self->update({.isAuthenticated = false});
            emit self->sessionChecked();
            return;
        }
        ApiCall *call = self->m_api->get(QStringLiteral("api/profile/"));
        call->onFinished(self, [self](const ApiCall &done) {
            if (!done.succeeded()) {
                self->signInFromStorage();
                return;
            }
            const ApiResponse &reply = done.response();
            if (!reply.isSuccessEnvelope()) {
                // The server answered but does not accept the session; the
                // stored keys stay for the next start.
                self->update({.isAuthenticated = false});
                emit self->sessionChecked();
                return;
            }
            if (!reply.data().is_object()) {
                self->signInFromStorage();
                return;
            }
            self->update({.isAuthenticated = true, .user = parseUserProfile(reply.data())});
            emit self->sessionChecked();
        });
    });
}

void AuthService::signInFromStorage()
{
    // The three identity values are read one after the other; a value that
    // cannot be read counts as absent.
    QPointer<AuthService> self(this);
    m_session->readFullName([self](StoreRead name) {
        if (!self)
            return;
        self->m_session->readPhone([self, name](StoreRead phone) {
            if (!self)
                return;
            self->m_session->readUserId([self, name, phone](StoreRead id) {
                if (!self)
                    return;
                UserProfile profile;
                profile.fullName = name.value.value_or(placeholderPatientName);
                profile.phone = phone.value.value_or(QString());
                profile.username = profile.phone;
                profile.id = id.value ? json::parseInteger(*id.value).value_or(0) : 0;
                self->update({.isAuthenticated = true, .user = profile});
                emit self->sessionChecked();
            });
        });
    });
}

} // namespace qelora
