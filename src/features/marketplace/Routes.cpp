/*
 * Fills the route table with the marketplace paths, pairing each with the QML file of its screen.
 */
#include "core/navigation/RouteTable.h"

namespace qelora::areas::marketplace {

void registerRoutes(RouteTable &table)
{
    table.add(QStringLiteral("/marketplace"), QStringLiteral("features/marketplace/qml/MarketplaceScreen.qml"));
    // The index counts path segments from zero: marketplace is 0, listing is 1 and :slug is 2, so
    // the number must move with the pattern.
    table.add(QStringLiteral("/marketplace/listing/:slug"), QStringLiteral("features/marketplace/qml/ListingDetailScreen.qml"),
              RouteTable::textSegment(2, "slug"));
    table.add(QStringLiteral("/marketplace/orders"), QStringLiteral("features/marketplace/qml/OrdersScreen.qml"));
    table.add(QStringLiteral("/marketplace/orders/:id"), QStringLiteral("features/marketplace/qml/OrderDetailScreen.qml"),
              RouteTable::textSegment(2, "id"));
}

} // namespace qelora::areas::marketplace
