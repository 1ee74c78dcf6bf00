#include "core/navigation/RouteTable.h"

namespace qelora::areas::emergency {

// The emergency ID screen ("/emergency-id") is registered with the
// application's own routes for now.
void registerRoutes(RouteTable &) {}

} // namespace qelora::areas::emergency
