/*
 * Adds the sign-in and registration screens to the route table, each path paired with its QML
 * file.
 */
#include "core/navigation/RouteTable.h"

namespace qelora::areas::auth {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/login"), QStringLiteral("features/auth/qml/LoginScreen.qml"));
    table.add(QStringLiteral("/register"), QStringLiteral("features/auth/qml/RegisterScreen.qml"));
}

} // namespace qelora::areas::auth
