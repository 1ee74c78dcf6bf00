/*
 * Replaces the held state, then signals listeners; an update that changes nothing emits nothing.
 */
#include "core/session/AuthStateHolder.h"

namespace qelora {

void AuthStateHolder::update(const AuthStateUpdate &change)
{
    const AuthState next = m_state.copyWith(change);
    if (next == m_state)
        return;
    // Must be worked out before m_state is overwritten, or both sides would match.
    const bool patientChange =
        next.isAuthenticated() != m_state.isAuthenticated() || next.user() != m_state.user();
    m_state = next;
    emit stateChanged();
    if (patientChange)
        emit patientChanged();
}

} // namespace qelora
