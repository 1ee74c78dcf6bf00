/*
 * Adds one parameterless route, "/vitals-tracker", and the QML screen it opens.
 */
#include "core/navigation/RouteTable.h"

namespace qelora::areas::vitals {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/vitals-tracker"), QStringLiteral("features/vitals/qml/VitalsScreen.qml"));
}

} // namespace qelora::areas::vitals
