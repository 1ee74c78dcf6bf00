/*
 * Broadcasts a topic by signal; each following load's connection compares it with its own topic
 * and ends with either object.
 */
#include "core/state/Invalidation.h"

#include "core/state/Load.h"

namespace qelora {

void Invalidation::invalidate(const QString &topic)
{
    emit invalidated(topic);
}

void Invalidation::follow(Load *load, const QString &topic)
{
    connect(this, &Invalidation::invalidated, load, [load, topic](const QString &changed) {
        if (changed == topic)
            load->invalidate();
    });
}

} // namespace qelora
