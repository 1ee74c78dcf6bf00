/*
 * Finds the entries of a guide whose texts contain a query and keeps the matching rows current as
 * the query changes. The constructor joins the search texts into one string and notes where each
 * row's part starts; match() can then scan that string in one pass, while matchAmong() tests given
 * rows one by one. Entries or queries that hold the separator go through entryMatches(), which
 * reads the fields themselves. The filter picks the cheaper search, and both expect a query in the
 * form guideQuery() gives.
 */
#include "features/guides/GuideSearch.h"

#include <algorithm>

namespace qelora {

GuideCatalog::GuideCatalog(QList<GuideItem> items) : m_items(std::move(items))
{
    const qsizetype count = m_items.size();
    m_starts.reserve(size_t(count) + 1);
    m_plain.reserve(size_t(count));
    qsizetype length = 0;
    for (const GuideItem &item : std::as_const(m_items))
        length += item.name.size() + item.nameArText().size() + item.subtitleText().size() + 3;
    m_keys.reserve(length);
    for (const GuideItem &item : std::as_const(m_items)) {
        m_starts.push_back(int(m_keys.size()));
        const qsizetype start = m_keys.size();
        // Both inner separators are written even when a text is absent, so the count below can
        // expect exactly two. Name "Ab", no Arabic name and subtitle "C" give "ab", two
        // separators, "c" and the closing separator: 6 characters, so the next row starts at 6.
        m_keys += item.name.toLower();
        m_keys += separator;
        if (item.nameAr)
            m_keys += *item.nameAr;
        m_keys += separator;
        if (item.subtitle)
            m_keys += item.subtitle->toLower();
        // The entry's own texts must not hold the separator, or a query could
        // join two of them: count the separators just written.
        const bool plain = QStringView(m_keys).mid(start).count(separator) == 2;
        m_plain.push_back(plain);
        m_allPlain = m_allPlain && plain;
        m_keys += separator;
    }
    // The extra start closes the last row's range and gives match() a bound beyond any hit.
    m_starts.push_back(int(m_keys.size()));
}

bool GuideCatalog::entryMatches(const GuideItem &item, QStringView query)
{
    if (query.isEmpty())
        return true;
    if (item.name.toLower().contains(query))
        return true;
    if (item.nameAr && item.nameAr->contains(query))
        return true;
    return item.subtitle && item.subtitle->toLower().contains(query);
}

bool GuideCatalog::keyMatches(int row, QStringView query) const
{
    if (!m_plain[size_t(row)])
        return entryMatches(m_items.at(row), query);
    // The range includes the closing separator, which cannot match: both callers send queries
    // holding a separator elsewhere.
    const int start = m_starts[size_t(row)];
    return QStringView(m_keys).mid(start, m_starts[size_t(row) + 1] - start).contains(query);
}

std::vector<int> GuideCatalog::match(QStringView query) const
{
    std::vector<int> rows;
    const int count = size();
    if (query.isEmpty() || query.contains(separator)) {
        rows.reserve(size_t(count));
        for (int row = 0; row < count; ++row) {
            if (query.isEmpty() || entryMatches(m_items.at(row), query))
                rows.push_back(row);
        }
        return rows;
    }
    if (!m_allPlain) {
        for (int row = 0; row < count; ++row) {
            if (keyMatches(row, query))
                rows.push_back(row);
        }
        return rows;
    }
    // One pass over the joined keys: each hit names its entry, and the
    // search goes on from the next entry's key.
    const QStringView keys(m_keys);
    qsizetype from = 0;
    while (true) {
        const qsizetype hit = keys.indexOf(query, from);
        if (hit < 0)
            break;
        // With starts 0, 6 and 15, a hit at 6 or 8 finds 15 at index 2, so the row is 1 and the
        // search resumes at 15. Each row is thus listed once, in rising order.
        const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), int(hit));
        rows.push_back(int(next - m_starts.begin()) - 1);
        from = *next;
    }
    return rows;
}

std::vector<int> GuideCatalog::matchAmong(QStringView query, const std::vector<int> &rows) const
{
    if (query.isEmpty())
        return rows;
    if (query.contains(separator)) {
        std::vector<int> kept;
        for (const int row : rows) {
            if (entryMatches(m_items.at(row), query))
                kept.push_back(row);
        }
        return kept;
    }
    std::vector<int> kept;
    kept.reserve(rows.size());
    for (const int row : rows) {
        if (keyMatches(row, query))
            kept.push_back(row);
    }
    return kept;
}

void GuideFilter::setCatalog(GuideCatalogPtr catalog)
{
    m_catalog = std::move(catalog);
    rescan();
}

bool GuideFilter::setQuery(const QString &query)
{
    if (query == m_query)
        return false;
    // A text that contains "flu" also contains "fl", so no row outside the previous matches can
    // match the longer query.
    const bool narrows = !m_query.isEmpty() && query.contains(m_query);
    m_query = query;
    // The query is kept without a catalog, and setCatalog() applies it later through rescan().
    if (!m_catalog) {
        return false;
    }
    std::vector<int> rows = narrows ? m_catalog->matchAmong(m_query, m_rows) : m_catalog->match(m_query);
    if (rows == m_rows)
        return false;
    m_rows = std::move(rows);
    return true;
}

void GuideFilter::rescan()
{
    m_rows = m_catalog ? m_catalog->match(m_query) : std::vector<int>();
}

QString guideQuery(const QString &typed)
{
    // The keys hold lower-cased names and subtitles, so a capital left in the query would miss
    // them.
    return typed.trimmed().toLower();
}

} // namespace qelora
