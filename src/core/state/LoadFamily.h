#pragma once

#include <QHash>

#include <functional>

namespace qelora {

// Loads of one kind keyed by a value (a doctor's id, a listing's slug), each
// created on first use and kept for the run.
template <class Key, class L>
class LoadFamily
{
public:
    using Factory = std::function<L *(const Key &)>;

    explicit LoadFamily(Factory factory) : m_factory(std::move(factory)) {}

    L *get(const Key &key)
    {
        auto it = m_loads.find(key);
        if (it == m_loads.end())
            it = m_loads.insert(key, m_factory(key));
        return it.value();
    }

    void invalidateAll()
    {
        for (L *load : std::as_const(m_loads))
            load->invalidate();
    }

private:
    Factory m_factory;
    QHash<Key, L *> m_loads;
};

} // namespace qelora
