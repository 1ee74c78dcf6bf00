/*
 * Adds the guides' path "/catalogs" to the route table with its QML screen.
 */
#include "core/navigation/RouteTable.h"

namespace qelora::areas::guides {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/catalogs"), QStringLiteral("features/guides/qml/MedicalGuidesScreen.qml"));
}

} // namespace qelora::areas::guides
