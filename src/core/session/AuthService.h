#pragma once

#include "core/session/AuthState.h"

#include <QtQml/qqmlregistration.h>

namespace qelora {

class ApiClient;
class SessionStore;

// Owns the sign-in state: checks the stored session when created, and (with
// the sign-in screens) signs in, registers and signs out.
class AuthService : public AuthStateHolder
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the state container")
public:
    AuthService(ApiClient *api, SessionStore *session, QObject *parent = nullptr);

    // Restores the stored session: no token, signed out without a request;
    // a token, the profile from the server, or from storage when the server
    // cannot be asked. Emits sessionChecked() when done.
    Q_INVOKABLE void checkSession();

signals:
    void sessionChecked();

private:
    void signInFromStorage();

    ApiClient *m_api;
    SessionStore *m_session;
};

} // namespace qelora
