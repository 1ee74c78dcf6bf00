/*
 * Adds one entry to the route table, pairing the profile path with its QML screen.
 */
#include "core/navigation/RouteTable.h"

namespace qelora::areas::profile {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/profile"), QStringLiteral("features/profile/qml/ProfileScreen.qml"));
}

} // namespace qelora::areas::profile
