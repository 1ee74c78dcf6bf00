#include "core/navigation/RouteTable.h"

namespace qelora::areas::medications {

// No screen of its own yet: the safety check serves other areas' screens.
void registerRoutes(RouteTable &) {}

} // namespace qelora::areas::medications
