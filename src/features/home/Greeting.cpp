/*
 * Builds the greeting line from the time of day and the signed-in user's name, or a guest address.
 * start() stores the session and the clock before its first update(), which reads both.
 */
#include "features/home/Greeting.h"

#include "core/session/AuthService.h"
#include "core/state/StateContainer.h"
#include "features/home/GreetingRule.h"

namespace qelora {

Greeting::Greeting(QObject *parent) : QObject(parent) {}

void Greeting::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this))
        start(*state);
}

void Greeting::start(StateContainer &state)
{
    m_auth = state.auth();
    m_clock = &state.clock();
    connect(m_auth, &AuthStateHolder::patientChanged, this, &Greeting::update);
    update();
}

void Greeting::update()
{
    const QString greeting = greetingFor(m_clock->now().time());
    const QString text = m_auth->isAuthenticated() ? greeting + QStringLiteral("، ") + m_auth->user().fullName
                                                   : greeting + QStringLiteral("، ") + tr("ضيفنا العزيز");
    // A patient change that leaves the wording the same emits nothing, so bindings are not
    // re-evaluated.
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

} // namespace qelora
