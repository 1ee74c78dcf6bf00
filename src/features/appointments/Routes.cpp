/*
 * Maps the path /my-appointments to the QML screen that shows the patient's appointments.
 */
#include "core/navigation/RouteTable.h"

namespace qelora::areas::appointments {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/my-appointments"), QStringLiteral("features/appointments/qml/MyAppointmentsScreen.qml"));
}

} // namespace qelora::areas::appointments
