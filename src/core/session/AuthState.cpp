/*
 * Derives the next sign-in state by copying the current one and overwriting what the update sets.
 */
#include "core/session/AuthState.h"

namespace qelora {

AuthState AuthState::copyWith(const AuthStateUpdate &update) const
{
    AuthState next = *this;
    if (update.isLoading)
        next.m_isLoading = *update.isLoading;
    if (update.isAuthenticated)
        next.m_isAuthenticated = *update.isAuthenticated;
    // An outer value holding nullopt removes the user; an unset one keeps it.
    if (update.user)
        next.m_user = *update.user;
    if (update.clearMessages)
        next.m_errorMessage.reset();
    else if (update.errorMessage)
        next.m_errorMessage = *update.errorMessage;
    return next;
}


} // namespace qelora
