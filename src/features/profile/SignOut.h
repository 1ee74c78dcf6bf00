#pragma once

#include "core/state/Action.h"

#include <QtQml/qqmlregistration.h>

namespace qelora {

class StateContainer;

// Signing out from the screen that starts it: the stored session is deleted
// and the sign-in state starts over; `succeeded()` follows.
// (The base is named with its namespace: QML tools find it by that name.)
class SignOut : public qelora::Action
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Action::Action;
    // Uses the container of the object's QML engine.
    Q_INVOKABLE void signOut();
    void signOut(StateContainer &state);
};

} // namespace qelora
