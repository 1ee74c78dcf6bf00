/*
 * Turns a location such as "/doctor/7?x=1" into a Route: the matched pattern, its parameters, a
 * tab index and the URL of the QML screen to show. The location is cut at the first "?", the path
 * is split into decoded segments, and the table is walked in order. An entry wins when its pattern
 * fits the segments and its reader accepts their values; a reader that refuses sends the search on
 * to the next entry. A location that no entry takes gets the not-found page.
 */
#include "app/Route.h"

#include "core/api/JsonRead.h"

#include <QUrlQuery>

#include <functional>

namespace qelora {

namespace {

const QString screenRoot = QStringLiteral("qrc:/qt/qml/Qelora/");

using Query = QHash<QString, QString>;
using ParamReader = std::function<bool(const QStringList &segments, const Query &query, QVariantMap &params)>;

// One row of the table. The reader runs only after the pattern has matched, so it may index the
// segments without checking their number; returning false rejects the row.
struct Entry
{
    QString pattern;
    QString screen; // path below the module root; empty: a page titled with its path
    ParamReader read;
};

bool noParams(const QStringList &, const Query &, QVariantMap &)
{
    return true;
}

// A path segment as a whole number; the route does not match otherwise.
ParamReader integerSegment(int index, const char *name)
{
    // The name is captured as a bare pointer, so it must outlive the reader; the table passes
    // string literals. Index 0 is the first path segment: in "/doctor/7", index 1 is "7".
    return [index, name](const QStringList &segments, const Query &, QVariantMap &params) {
        const auto value = json::parseInteger(segments.at(index));
        // Comparing with the trimmed text refuses surrounding spaces, as in "/doctor/%207", whose
        // segment decodes to " 7".
        if (!value || segments.at(index).trimmed() != segments.at(index))
            return false;
        params.insert(QLatin1String(name), *value);
        return true;
    };
}

ParamReader textSegment(int index, const char *name)
{
    return [index, name](const QStringList &segments, const Query &, QVariantMap &params) {
        params.insert(QLatin1String(name), segments.at(index));
        return true;
    };
}

const QList<Entry> &table()
{
    // Rows are tried from the top, so a row with a fixed segment must stand before one whose
    // parameter would also accept that segment.
    static const QList<Entry> entries = {
        {QStringLiteral("/splash"), QStringLiteral("app/qml/SplashScreen.qml"), noParams},
        {QStringLiteral("/home"), QStringLiteral("features/home/qml/HomeScreen.qml"), noParams},
        {QStringLiteral("/my-appointments"), QStringLiteral("features/appointments/qml/MyAppointmentsScreen.qml"), noParams},
        {QStringLiteral("/dossier"), {}, noParams},
        {QStringLiteral("/marketplace"), {}, noParams},
        {QStringLiteral("/profile"), QStringLiteral("features/profile/qml/ProfileScreen.qml"), noParams},
        {QStringLiteral("/catalogs"), {}, noParams},
        {QStringLiteral("/doctor/:id"), QStringLiteral("features/doctors/qml/DoctorProfileScreen.qml"), integerSegment(1, "id")},
        {QStringLiteral("/book"), QStringLiteral("features/appointments/qml/BookingScreen.qml"),
         [](const QStringList &, const Query &query, QVariantMap &params) {
             // "doctorName", which callers add, is ignored.
             if (const auto id = json::parseInteger(query.value(QStringLiteral("doctorId")));
                 id && query.contains(QStringLiteral("doctorId")))
                 params.insert(QStringLiteral("doctorId"), *id);
             // The route matches even without a usable doctorId; the parameter is then absent from
             // the map.
             return true;
         }},
        {QStringLiteral("/appointment-confirmation"), QStringLiteral("features/appointments/qml/BookingConfirmationScreen.qml"), noParams},
        {QStringLiteral("/emergency-id"), {}, noParams},
        {QStringLiteral("/vitals-tracker"), {}, noParams},
        {QStringLiteral("/family-vault"), {}, noParams},
        {QStringLiteral("/dependent-dossier/:dependentId"), {},
         [](const QStringList &segments, const Query &query, QVariantMap &params) {
             params.insert(QStringLiteral("dependentId"), segments.at(1));
             // The default stands in only for a missing key: "?name=" keeps the empty name.
             params.insert(QStringLiteral("name"), query.value(QStringLiteral("name"), QStringLiteral("فرد العائلة")));
             return true;
         }},
        {QStringLiteral("/vaccinations"), {}, noParams},
        {QStringLiteral("/pill-reminder"), {}, noParams},
        {QStringLiteral("/payment/:appointmentId"), {},
         [](const QStringList &segments, const Query &query, QVariantMap &params) {
             // Builds the reader and runs it at once. A refusal here rejects the whole route, so
             // "/payment/abc" ends on the not-found page.
             if (!integerSegment(1, "appointmentId")(segments, query, params))
                 return false;
             params.insert(QStringLiteral("clinicId"), query.value(QStringLiteral("clinicId"), QStringLiteral("default")));
             params.insert(QStringLiteral("doctor"), query.value(QStringLiteral("doctor"), QStringLiteral("الطبيب المعالج")));
             // Unlike the id, a fee that is missing or does not parse keeps the route and becomes
             // 5000.
             const auto fee = query.contains(QStringLiteral("fee"))
                                  ? json::parseDecimal(query.value(QStringLiteral("fee")))
                                  : std::nullopt;
             params.insert(QStringLiteral("fee"), fee.value_or(5000.0));
             return true;
         }},
        {QStringLiteral("/login"), QStringLiteral("features/auth/qml/LoginScreen.qml"), noParams},
        {QStringLiteral("/register"), QStringLiteral("features/auth/qml/RegisterScreen.qml"), noParams},
        {QStringLiteral("/telemedicine/:appointmentId"), {}, textSegment(1, "appointmentId")},
        {QStringLiteral("/marketplace/listing/:slug"), {}, textSegment(2, "slug")},
        {QStringLiteral("/marketplace/orders"), {}, noParams},
        {QStringLiteral("/marketplace/orders/:id"), {}, textSegment(2, "id")},
        {QStringLiteral("/marketplace/rfq"), {}, noParams},
        {QStringLiteral("/marketplace/rfq/new"), {}, noParams},
    };
    return entries;
}

// Query values decoded as web forms send them: "+" is a space.
Query decodeQuery(const QString &query)
{
    // Pairs are cut before anything is decoded, so an encoded "&" or "=" stays part of its key or
    // value.
    Query decoded;
    const auto pairs = query.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        // Only the first "=" separates: "a=b=c" gives "b=c" for "a", and a pair without one gets
        // an empty value.
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        QString key = eq < 0 ? pair : pair.left(eq);
        QString value = eq < 0 ? QString() : pair.mid(eq + 1);
        // Must come before percent-decoding, or a real plus sent as "%2B" would turn into a space
        // too: "A+B%2BC" reads as "A B+C".
        key.replace(QLatin1Char('+'), QLatin1Char(' '));
        value.replace(QLatin1Char('+'), QLatin1Char(' '));
        key = QUrl::fromPercentEncoding(key.toUtf8());
        // The first of repeated keys wins: "id=1&id=2" gives 1.
        if (!decoded.contains(key))
            decoded.insert(key, QUrl::fromPercentEncoding(value.toUtf8()));
    }
    return decoded;
}

bool matches(const QString &pattern, const QStringList &segments)
{
    // Segment counts must agree, so "/marketplace/orders" never takes "/marketplace/orders/5".
    // Fixed parts compare case-sensitively, while a part starting with ":" accepts any non-empty
    // text.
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

Route parseRoute(const QString &location)
{
    Route route;
    route.location = location;
    const qsizetype mark = location.indexOf(QLatin1Char('?'));
    const QString path = mark < 0 ? location : location.left(mark);
    const Query query = decodeQuery(mark < 0 ? QString() : location.mid(mark + 1));
    // A path must start with a slash and, "/" itself apart, not end with one: "/home/" is not
    // found. The lone "/" passes here but yields no segments, so no pattern fits it.
    if (!path.startsWith(QLatin1Char('/')) || (path.size() > 1 && path.endsWith(QLatin1Char('/')))) {
        route.screen = QUrl(screenRoot + QStringLiteral("app/qml/NotFoundPage.qml"));
        return route;
    }
    QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Decoded only after the split, so an encoded slash stays inside its segment:
    // "/marketplace/listing/a%2Fb" has the slug "a/b".
    for (QString &segment : segments)
        segment = QUrl::fromPercentEncoding(segment.toUtf8());
    for (const Entry &entry : table()) {
        // A fresh map for each row, so values stored by a reader that then refuses cannot reach a
        // later row.
        QVariantMap params;
        if (!matches(entry.pattern, segments) || !entry.read(segments, query, params))
            continue;
        route.pattern = entry.pattern;
        route.params = params;
        // The position of the pattern in tabPaths, or -1 when it is not a tab.
        route.tab = int(tabPaths.indexOf(entry.pattern));
        route.screen = QUrl(screenRoot + (entry.screen.isEmpty() ? QStringLiteral("app/qml/PlaceholderPage.qml")
                                                                 : entry.screen));
        return route;
    }
    route.screen = QUrl(screenRoot + QStringLiteral("app/qml/NotFoundPage.qml"));
    return route;
}

QStringList routePatterns()
{
    // Patterns keep the table's order, parameter names included.
    QStringList patterns;
    for (const Entry &entry : table())
        patterns.append(entry.pattern);
    return patterns;
}

} // namespace qelora
