#pragma once

#include "features/guides/GuideItem.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

namespace qelora {

// The entries of one guide with their search keys, built once per load.
// Each entry's key is its lower-cased name, its Arabic name as sent, and
// its lower-cased subtitle (when present), joined by a separator that no
// typed query holds, in one contiguous text for the whole guide.
class GuideCatalog
{
public:
    GuideCatalog() = default;
    explicit GuideCatalog(QList<GuideItem> items);

    const QList<GuideItem> &items() const { return m_items; }
    int size() const { return int(m_items.size()); }

    // The rows (indexes into items()) that match `query` (already trimmed
    // and lower-cased), in the guide's order:
    //   an empty query keeps every entry; otherwise the lower-cased name,
    //   the Arabic name (when present) or the lower-cased subtitle (when
    //   present) contains the query. The description is not searched.
    std::vector<int> match(QStringView query) const;
    // The same over `rows` only (the matches of a shorter query that this
    // one extends), keeping their order.
    std::vector<int> matchAmong(QStringView query, const std::vector<int> &rows) const;

    // One entry by the rule above, from its fields (the reference the
    // joined keys are checked against).
    static bool entryMatches(const GuideItem &item, QStringView query);

    static constexpr QChar separator = QChar(0xFFFF);

private:
    bool keyMatches(int row, QStringView query) const;

    QList<GuideItem> m_items;
    QString m_keys;
    std::vector<int> m_starts; // m_starts[row]..m_starts[row + 1] - 1: the row's key
    std::vector<bool> m_plain; // false for an entry whose own texts hold the separator
    bool m_allPlain = true;
};

using GuideCatalogPtr = std::shared_ptr<const GuideCatalog>;

// The matches of a list as its query changes keystroke by keystroke: a
// query that extends the previous one searches only the previous matches.
class GuideFilter
{
public:
    void setCatalog(GuideCatalogPtr catalog);
    // Applies a query (already trimmed and lower-cased); true when the
    // rows changed.
    bool setQuery(const QString &query);

    const GuideCatalogPtr &catalog() const { return m_catalog; }
    const QString &query() const { return m_query; }
    const std::vector<int> &rows() const { return m_rows; }

private:
    void rescan();

    GuideCatalogPtr m_catalog;
    QString m_query;
    std::vector<int> m_rows;
};

// The query of a typed text: trimmed and lower-cased.
QString guideQuery(const QString &typed);

} // namespace qelora
