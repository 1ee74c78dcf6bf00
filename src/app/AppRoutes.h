#pragma once

#include "core/navigation/RouteTable.h"

namespace qelora {

// The areas' route registrations (generated: AreaRoutes.cpp).
void registerAreaRoutes(RouteTable &table);

// The application's route table: the splash screen, every area's routes,
// and the pages of the areas still to come. Built once, then only read.
const RouteTable &applicationRoutes();

// Reads a location against the application's table.
inline Route parseRoute(const QString &location)
{
    return applicationRoutes().parse(location);
}
inline QStringList routePatterns()
{
    return applicationRoutes().patterns();
}

// A location of the pattern with its parameters filled with plausible
// values ("/doctor/:id" -> "/doctor/1"), for the tour and the route tests.
QString sampleLocation(const QString &pattern);

} // namespace qelora
