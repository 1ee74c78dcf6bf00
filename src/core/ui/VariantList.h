#pragma once

#include <QList>
#include <QVariantList>

namespace qelora {

// Records (gadgets) as a list that QML can read, in the same order.
template <class T>
QVariantList toVariantList(const QList<T> &items)
{
    QVariantList list;
    list.reserve(items.size());
    for (const T &item : items)
        list.append(QVariant::fromValue(item));
    return list;
}

} // namespace qelora
