#include "core/session/AuthState.h"

namespace qelora {

AuthState AuthState::copyWith(const AuthStateUpdate &update) const
{
    AuthState next = *this;
    if (update.isLoading)
        next.m_isLoading = *update.isLoading;
    if (update.isAuthenticated)
        next.m_isAuthenticated = *update.isAuthenticated;
    if (update.user)
        next.m_user = *update.user;
    if (update.clearMessages)
        next.m_errorMessage.reset();
    else if (update.errorMessage)
        next.m_errorMessage = *update.errorMessage;
    return next;
}

void AuthStateHolder::update(const AuthStateUpdate &change)
{
    const AuthState next = m_state.copyWith(change);
    if (next == m_state)
        return;
    const bool patientChange =
        next.isAuthenticated() != m_state.isAuthenticated() || next.user() != m_state.user();
    m_state = next;
    emit stateChanged();
    if (patientChange)
        emit patientChanged();
}

} // namespace qelora
