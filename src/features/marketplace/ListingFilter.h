#pragma once

#include "core/api/ApiCall.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace qelora {

class StateContainer;

// The catalogue's filter: a search text, a category's slug ("" for all), the
// in-stock switch and the order asked of the server (newest first). A value:
// each change makes a new one with one field replaced.
struct ListingFilterValue
{
    QString search;
    QString category;
    bool inStockOnly = false;
    QString sort = QStringLiteral("-created_at");

    ListingFilterValue withSearch(const QString &text) const;
    ListingFilterValue withCategory(const QString &slug) const;
    ListingFilterValue withInStockOnly(bool only) const;

    bool operator==(const ListingFilterValue &) const = default;
};

// The query of the listings request, in this order: "q" (left out when the
// search is blank), "category" (left out when empty), "in_stock" = "1" (only
// when the switch is on; never sent with another value), "sort" (always).
QueryItems listingsQuery(const ListingFilterValue &filter);

// The one filter of the run (state.shared<ListingFilter>()), kept while the
// catalogue is closed: a search set by another screen is still in force when
// the catalogue opens. Every change tells the listings to load again.
class ListingFilter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString search READ search NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(bool inStockOnly READ inStockOnly NOTIFY changed)
    Q_PROPERTY(QString sort READ sort NOTIFY changed)

public:
    explicit ListingFilter(StateContainer &state);
    static ListingFilter *create(QQmlEngine *qml, QJSEngine *js);

    const ListingFilterValue &value() const { return m_value; }
    QString search() const { return m_value.search; }
    QString category() const { return m_value.category; }
    bool inStockOnly() const { return m_value.inStockOnly; }
    QString sort() const { return m_value.sort; }

    // Each replaces one field and keeps the others. The search is kept
    // without surrounding blanks.
    Q_INVOKABLE void setSearch(const QString &text);
    Q_INVOKABLE void setCategory(const QString &slug);
    Q_INVOKABLE void setInStockOnly(bool only);

    // Opens the catalogue already searched: sets the search to the term and
    // pushes "/marketplace" (for the medical file, the medication reminder
    // and the vital-signs tracker).
    Q_INVOKABLE void openSearched(const QString &term);

signals:
    // A new filter value (also when it equals the last one: each change is
    // a new value, and the listings load again).
    void changed();

private:
    void replace(ListingFilterValue value);

    StateContainer &m_state;
    ListingFilterValue m_value;
};

} // namespace qelora
