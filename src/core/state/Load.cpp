/*
 * Drives a load's state from its watchers, its staleness and a generation number. refresh() takes
 * a new generation and hands it to startFetch(); the result comes back through succeed() or fail()
 * and counts only while that generation is the latest.
 */
#include "core/state/Load.h"

#include "core/session/AuthStateHolder.h"

namespace qelora {

Load::Load(QObject *parent) : QObject(parent) {}

void Load::watch()
{
    ++m_watchers;
    // A load that is not stale keeps its data when it is shown again, without a new fetch.
    if (m_watchers == 1 && m_stale)
        refresh();
}

void Load::unwatch()
{
    if (m_watchers > 0)
        --m_watchers;
}

void Load::invalidate()
{
    m_stale = true;
    if (m_watchers > 0)
        refresh();
}

void Load::refresh()
{
    m_stale = false;
    const quint64 generation = ++m_generation;
    // The generation has already been raised, so a reply still under way from before the sign-out
    // is dropped.
    if (signedOut()) {
        setEmpty();
        succeed(generation);
        return;
    }
    m_status = Status::Loading;
    m_failure.reset();
    emit stateChanged();
    startFetch(generation);
}

void Load::belongsToPatient(AuthStateHolder *auth)
{
    m_auth = auth;
    connect(auth, &AuthStateHolder::patientChanged, this, [this] {
        // Another patient's data is never shown while this one's loads.
        m_hasData = false;
        invalidate();
    });
}

bool Load::signedOut() const
{
    return m_auth && !m_auth->isAuthenticated();
}

void Load::succeed(quint64 generation)
{
    if (!isCurrent(generation))
        return;
    m_status = Status::Ready;
    m_hasData = true;
    m_failure.reset();
    emit stateChanged();
}

void Load::fail(quint64 generation, Failure failure)
{
    if (!isCurrent(generation))
        return;
    m_status = Status::Failed;
    m_hasData = false;
    m_failure = std::move(failure);
    emit stateChanged();
}

} // namespace qelora
