/*
 * Exposes the shared queue load and watches it for this object's lifetime. The load arrives
 * through the constructor or, for an object made in QML, once the component is complete.
 */
#include "features/appointments/TodayQueue.h"

#include "core/state/StateContainer.h"
#include "features/appointments/PatientAppointments.h"

namespace qelora {

TodayQueue::TodayQueue(QObject *parent) : QObject(parent) {}

TodayQueue::TodayQueue(PatientAppointments &source, QObject *parent) : QObject(parent)
{
    show(source);
}

TodayQueue::~TodayQueue()
{
    // Null when no load was ever shown or when it was destroyed first.
    if (m_load)
        m_load->unwatch();
}

void TodayQueue::componentComplete()
{
    if (StateContainer *state = StateContainer::of(this))
        show(*state->shared<PatientAppointments>());
}

void TodayQueue::show(PatientAppointments &source)
{
    // The first source stays: a second watch() would not be matched by the destructor's one
    // unwatch().
    if (m_load)
        return;
    m_load = source.liveQueue();
    connect(m_load, &Load::stateChanged, this, &TodayQueue::changed);
    m_load->watch();
    emit changed();
}

LiveQueue TodayQueue::queue() const
{
    return m_load ? m_load->value() : LiveQueue();
}

Load *TodayQueue::load() const
{
    return m_load;
}

} // namespace qelora
