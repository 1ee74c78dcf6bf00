/*
 * Maps the path "/emergency-id" to the QML screen that shows the emergency card.
 */
#include "core/navigation/RouteTable.h"

namespace qelora::areas::emergency {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/emergency-id"), QStringLiteral("features/emergency/qml/EmergencyCardScreen.qml"));
}

} // namespace qelora::areas::emergency
