#pragma once

#include "core/session/UserProfile.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qelora {

// What an update of AuthState replaces; fields left unset keep their value.
struct AuthStateUpdate
{
    std::optional<bool> isLoading;
    std::optional<bool> isAuthenticated;
    std::optional<std::optional<UserProfile>> user;
    std::optional<QString> errorMessage;
    bool clearMessages = false; // drops errorMessage; a new one given with it is ignored
};

// The one shared sign-in state. Immutable: every change is a new value.
class AuthState
{
    Q_GADGET
    Q_PROPERTY(bool isLoading READ isLoading)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated)
    Q_PROPERTY(bool hasUser READ hasUser)
    Q_PROPERTY(qelora::UserProfile user READ userOrEmpty)
    Q_PROPERTY(QString errorMessage READ errorMessageText)
    QML_VALUE_TYPE(authState)

public:
    AuthState() = default;

    bool isLoading() const { return m_isLoading; }
    bool isAuthenticated() const { return m_isAuthenticated; }
    const std::optional<UserProfile> &user() const { return m_user; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }

    bool hasUser() const { return m_user.has_value(); }
    UserProfile userOrEmpty() const { return m_user.value_or(UserProfile()); }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }

    AuthState copyWith(const AuthStateUpdate &update) const;

    bool operator==(const AuthState &) const = default;

private:
    bool m_isLoading = false;
    bool m_isAuthenticated = false;
    std::optional<UserProfile> m_user;
    std::optional<QString> m_errorMessage;
};

} // namespace qelora
