/*
 * Holds the catalogue's filter and turns it into the listings query. Each setter builds a changed
 * copy of the current value and hands it to replace(), which stores it and emits changed(); the
 * getters and listingsQuery read from that value.
 */
#include "features/marketplace/ListingFilter.h"

#include "core/navigation/AppRouter.h"
#include "core/state/StateContainer.h"

#include <QJSEngine>

namespace qelora {

ListingFilterValue ListingFilterValue::withSearch(const QString &text) const
{
    ListingFilterValue next = *this;
    next.search = text;
    return next;
}

ListingFilterValue ListingFilterValue::withCategory(const QString &slug) const
{
    ListingFilterValue next = *this;
    next.category = slug;
    return next;
}

ListingFilterValue ListingFilterValue::withInStockOnly(bool only) const
{
    ListingFilterValue next = *this;
    next.inStockOnly = only;
    return next;
}

// The blank test trims, but the text is sent as it stands; setSearch has already trimmed what the
// shared filter holds. An untouched filter gives just sort=-created_at.
QueryItems listingsQuery(const ListingFilterValue &filter)
{
    QueryItems items;
    if (!filter.search.trimmed().isEmpty())
        items.append({QStringLiteral("q"), filter.search});
    if (!filter.category.isEmpty())
        items.append({QStringLiteral("category"), filter.category});
    if (filter.inStockOnly)
        items.append({QStringLiteral("in_stock"), QStringLiteral("1")});
    items.append({QStringLiteral("sort"), filter.sort});
    return items;
}

ListingFilter::ListingFilter(StateContainer &state) : m_state(state) {}

ListingFilter *ListingFilter::create(QQmlEngine *qml, QJSEngine *)
{
    StateContainer *state = StateContainer::fromEngine(qml);
    if (!state)
        return nullptr;
    ListingFilter *filter = state->shared<ListingFilter>();
    // The object belongs to the state container and is shared with C++ code, so the QML engine
    // must not delete it.
    QJSEngine::setObjectOwnership(filter, QJSEngine::CppOwnership);
    return filter;
}

void ListingFilter::setSearch(const QString &text)
{
    replace(m_value.withSearch(text.trimmed()));
}

void ListingFilter::setCategory(const QString &slug)
{
    replace(m_value.withCategory(slug));
}

void ListingFilter::setInStockOnly(bool only)
{
    replace(m_value.withInStockOnly(only));
}

void ListingFilter::openSearched(const QString &term)
{
    // The search is set before the page is pushed, so the catalogue opens on it. A category or
    // in-stock choice made earlier stays in force.
    setSearch(term);
    m_state.router()->push(QStringLiteral("/marketplace"));
}

void ListingFilter::replace(ListingFilterValue value)
{
    // Stored before the signal, so that slots reading the filter see the new value.
    m_value = std::move(value);
    emit changed();
}

} // namespace qelora
