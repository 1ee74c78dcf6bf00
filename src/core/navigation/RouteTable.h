#pragma once

#include "core/navigation/Route.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace qelora {

// The table of locations that the router knows. The application and each
// area add their routes once, at start-up; the table is then only read.
class RouteTable
{
public:
    using Query = QHash<QString, QString>;
    // Reads the parameters of a matching path (decoded segments) and query;
    // false when the location does not match after all.
    using ParamReader = std::function<bool(const QStringList &segments, const Query &query, QVariantMap &params)>;

    // `screen` is the QML file below the module root
    // ("features/doctors/qml/DoctorProfileScreen.qml"); empty: a page titled
    // with its path. Patterns are paths whose segments may be ":name".
    void add(const QString &pattern, const QString &screen, ParamReader read = noParams);

    // Reads a location ("/payment/7?fee=300") against the table. Path
    // segments and query values arrive decoded; missing or malformed
    // parameters take their defaults. Patterns are tried in the order added.
    Route parse(const QString &location) const;

    // Every path of the table, in order.
    QStringList patterns() const;

    static bool noParams(const QStringList &, const Query &, QVariantMap &) { return true; }
    // A path segment as a whole number; the route does not match otherwise.
    static ParamReader integerSegment(int index, const char *name);
    // A path segment as it is.
    static ParamReader textSegment(int index, const char *name);

private:
    struct Entry
    {
        QString pattern;
        QString screen;
        ParamReader read;
    };
    QList<Entry> m_entries;
};

} // namespace qelora
