/*
 * Adds the path "/home" to the route table with its QML screen.
 */
#include "core/navigation/RouteTable.h"

namespace qelora::areas::home {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/home"), QStringLiteral("features/home/qml/HomeScreen.qml"));
}

} // namespace qelora::areas::home
