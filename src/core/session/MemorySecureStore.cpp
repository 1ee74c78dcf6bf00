/*
 * Serves each operation from a map at once but reports through a zero timer, so callbacks run from
 * the event loop, never inside the call, and are dropped if the store is destroyed first. A read
 * of an unknown key gives no value and no error.
 */
#include "core/session/MemorySecureStore.h"

#include <QTimer>

namespace qelora {

MemorySecureStore::MemorySecureStore(QObject *parent) : QObject(parent) {}

void MemorySecureStore::read(const QString &key, ReadDone done)
{
    ++m_operations;
    StoreRead result;
    if (!m_failure.isEmpty())
        result.error = m_failure;
    else if (m_values.contains(key))
        result.value = m_values.value(key);
    QTimer::singleShot(0, this, [done = std::move(done), result] { done(result); });
}

void MemorySecureStore::write(const QString &key, const QString &value, Done done)
{
    ++m_operations;
    // The general failure takes precedence over the write-only one; with either set, the map stays
    // unchanged.
    const QString error = m_failure.isEmpty() ? m_writeFailure : m_failure;
    if (error.isEmpty())
        m_values.insert(key, value);
    QTimer::singleShot(0, this, [done = std::move(done), error] { done(error); });
}

void MemorySecureStore::remove(const QStringList &keys, Done done)
{
    ++m_operations;
    const QString error = m_failure;
    if (error.isEmpty()) {
        for (const QString &key : keys)
            m_values.remove(key);
    }
    QTimer::singleShot(0, this, [done = std::move(done), error] { done(error); });
}

} // namespace qelora
