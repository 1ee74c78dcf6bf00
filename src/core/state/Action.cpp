/*
 * Runs one asynchronous body at a time and turns its outcome into state and signals, numbering the
 * runs to recognise late results.
 */
#include "core/state/Action.h"

namespace qelora {

bool Action::run(Body body)
{
    if (m_running)
        return false;
    m_running = true;
    m_failure.reset();
    const quint64 run = ++m_run;
    emit stateChanged();
    body(this, [this, run](std::optional<Failure> failure) {
        // Drops a result that arrives after reset(), or a second call of done.
        if (run != m_run || !m_running)
            return;
        m_running = false;
        m_failure = std::move(failure);
        emit stateChanged();
        if (m_failure)
            emit failedWith(describeFailure(*m_failure));
        else
            emit succeeded();
    });
    return true;
}

void Action::reset()
{
    ++m_run;
    m_running = false;
    m_failure.reset();
    emit stateChanged();
}

} // namespace qelora
