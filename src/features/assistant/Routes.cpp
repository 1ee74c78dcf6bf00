#include "core/navigation/RouteTable.h"

// The assistant has no page of its own: its sheet opens over the screen
// that asks for it.
namespace qelora::areas::assistant {

void registerRoutes(RouteTable &) {}

} // namespace qelora::areas::assistant
