/*
 * Registers the single page "/vaccinations", which takes no parameters, with the app's route
 * table.
 */
#include "core/navigation/RouteTable.h"

namespace qelora::areas::vaccinations {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/vaccinations"), QStringLiteral("features/vaccinations/qml/VaccinationsScreen.qml"));
}

} // namespace qelora::areas::vaccinations
