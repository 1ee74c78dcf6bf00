#include "core/navigation/RouteTable.h"

namespace qelora::areas::marketplace {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/marketplace"), QStringLiteral("features/marketplace/qml/MarketplaceScreen.qml"));
}

} // namespace qelora::areas::marketplace
