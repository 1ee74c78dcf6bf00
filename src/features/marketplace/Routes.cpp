#include "core/navigation/RouteTable.h"

namespace qelora::areas::marketplace {

void registerRoutes(RouteTable &table)
{
    Q_UNUSED(table);
}

} // namespace qelora::areas::marketplace
