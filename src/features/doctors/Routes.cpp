/*
 * Maps "/doctor/:id" to the profile screen, taking the id from the path as an integer.
 */
#include "core/navigation/RouteTable.h"

namespace qelora::areas::doctors {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/doctor/:id"), QStringLiteral("features/doctors/qml/DoctorProfileScreen.qml"),
              RouteTable::integerSegment(1, "id"));
}

} // namespace qelora::areas::doctors
