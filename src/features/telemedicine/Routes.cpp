/*
 * Registers the video call screen under a path whose second segment carries the appointment's id.
 */
#include "core/navigation/RouteTable.h"

namespace qelora::areas::telemedicine {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/telemedicine/:appointmentId"), QStringLiteral("features/telemedicine/qml/VideoCallScreen.qml"),
              RouteTable::textSegment(1, "appointmentId"));
}

} // namespace qelora::areas::telemedicine
