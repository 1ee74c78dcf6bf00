#include "core/navigation/RouteTable.h"

namespace qelora::areas::tenders {

// "/marketplace/rfq/new" comes before the request's page, whose id would
// otherwise take "new".
void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/marketplace/rfq"), QStringLiteral("features/tenders/qml/RfqListScreen.qml"));
    table.add(QStringLiteral("/marketplace/rfq/new"), QStringLiteral("features/tenders/qml/RfqFormScreen.qml"));
    table.add(QStringLiteral("/marketplace/rfq/:id"), QStringLiteral("features/tenders/qml/RfqDetailScreen.qml"),
              RouteTable::textSegment(2, "id"));
}

} // namespace qelora::areas::tenders
