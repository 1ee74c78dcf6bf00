/*
 * Signs out by running the auth service's logout as an action, which finishes only when logout's
 * callback arrives, with an empty result.
 */
#include "features/profile/SignOut.h"

#include "core/session/AuthService.h"
#include "core/state/StateContainer.h"

namespace qelora {

void SignOut::signOut()
{
    if (StateContainer *state = StateContainer::of(this))
        signOut(*state);
}

void SignOut::signOut(StateContainer &state)
{
    AuthService *auth = state.auth();
    run([auth](QObject *, Done done) { auth->logout([done] { done(std::nullopt); }); });
}

} // namespace qelora
