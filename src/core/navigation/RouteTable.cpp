/*
 * Turns a location into the screen to show, with its parameters and tab. add() appends entries and
 * parse() walks them in that order: the first entry whose pattern fits and whose reader accepts
 * the location wins. A reader that returns false passes the search on, so a narrow pattern has to
 * be added before a looser one. When no entry accepts, the not-found page is the result.
 */
#include "core/navigation/RouteTable.h"

#include "core/api/JsonRead.h"

#include <QUrlQuery>

#include <functional>

namespace qelora {

namespace {

const QString screenRoot = QStringLiteral("qrc:/qt/qml/Qelora/");

// Query values decoded as web forms send them: "+" is a space.
RouteTable::Query decodeQuery(const QString &query)
{
    RouteTable::Query decoded;
    const auto pairs = query.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        QString key = eq < 0 ? pair : pair.left(eq);
        // Only the first "=" separates: "a=b=c" gives "a" the value "b=c", and a pair without "="
        // gets an empty value.
        QString value = eq < 0 ? QString() : pair.mid(eq + 1);
        // Replaced before percent-decoding, so that an encoded plus ("%2B") survives as "+".
        key.replace(QLatin1Char('+'), QLatin1Char(' '));
        value.replace(QLatin1Char('+'), QLatin1Char(' '));
        key = QUrl::fromPercentEncoding(key.toUtf8());
        // The first of several equal keys wins: "a=1&a=2" gives "1".
        if (!decoded.contains(key))
            decoded.insert(key, QUrl::fromPercentEncoding(value.toUtf8()));
    }
    return decoded;
}

bool matches(const QString &pattern, const QStringList &segments)
{
    const QStringList parts = pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.size() != segments.size())
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!parts.at(i).startsWith(QLatin1Char(':')) && parts.at(i) != segments.at(i))
            return false;
        if (segments.at(i).isEmpty())
            return false;
    }
    return true;
}

} // namespace

RouteTable::ParamReader RouteTable::integerSegment(int index, const char *name)
{
    return [index, name](const QStringList &segments, const Query &, QVariantMap &params) {
        // matches() has already compared the sizes, so an index below the pattern's segment count
        // is in range. Outer white space is refused: "%207" arrives as " 7" and does not match.
        const auto value = json::parseInteger(segments.at(index));
        if (!value || segments.at(index).trimmed() != segments.at(index))
            return false;
        params.insert(QLatin1String(name), *value);
        return true;
    };
}

RouteTable::ParamReader RouteTable::textSegment(int index, const char *name)
{
    return [index, name](const QStringList &segments, const Query &, QVariantMap &params) {
        params.insert(QLatin1String(name), segments.at(index));
        return true;
    };
}

void RouteTable::add(const QString &pattern, const QString &screen, ParamReader read)
{
    m_entries.append({pattern, screen, std::move(read)});
}

Route RouteTable::parse(const QString &location) const
{
    Route route;
    route.location = location;
    const qsizetype mark = location.indexOf(QLatin1Char('?'));
    const QString path = mark < 0 ? location : location.left(mark);
    const Query query = decodeQuery(mark < 0 ? QString() : location.mid(mark + 1));
    if (!path.startsWith(QLatin1Char('/')) || (path.size() > 1 && path.endsWith(QLatin1Char('/')))) {
        route.screen = QUrl(screenRoot + QStringLiteral("app/qml/NotFoundPage.qml"));
        return route;
    }
    // Split first and decoded afterwards, so that an encoded slash ("%2F") stays inside its
    // segment instead of starting a new one.
    QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (QString &segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
    for (const Entry &entry : m_entries) {
        // Fresh for each entry: what a refusing reader has already inserted does not reach the
        // next one.
        QVariantMap params;
        if (!matches(entry.pattern, segments) || !entry.read(segments, query, params))
            continue;
        route.pattern = entry.pattern;
        route.params = params;
        // -1 when the pattern is not one of the tab paths.
        route.tab = int(tabPaths.indexOf(entry.pattern));
        route.screen = QUrl(screenRoot + (entry.screen.isEmpty() ? QStringLiteral("app/qml/PlaceholderPage.qml")
                                                                 : entry.screen));
        return route;
    }
    route.screen = QUrl(screenRoot + QStringLiteral("app/qml/NotFoundPage.qml"));
    return route;
}

QStringList RouteTable::patterns() const
{
    QStringList patterns;
    for (const Entry &entry : m_entries)
        patterns.append(entry.pattern);
    return patterns;
}

} // namespace qelora
