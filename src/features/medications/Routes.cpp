/*
 * Adds the pill reminder's path and its QML screen to the caller's route table.
 */
#include "core/navigation/RouteTable.h"

namespace qelora::areas::medications {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/pill-reminder"), QStringLiteral("features/medications/qml/PillReminderScreen.qml"));
}

} // namespace qelora::areas::medications
