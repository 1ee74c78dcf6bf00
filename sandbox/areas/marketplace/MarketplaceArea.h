#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::marketplace {

// The medical marketplace: stores, categories and listings with price tiers
// (Catalogue), direct purchases that reserve stock, and the buyers' orders
// with their couriers (Orders), on the marketplace's own clock (MarketClock).

void schema(Db &db);                      // MarketplaceSchema.cpp
void seed(Seeding &seeding);              // MarketplaceSeed.cpp: the catalogue, then the demo patient's orders
void routes(Router &api, Router &admin);  // CatalogueHandlers.cpp and OrderHandlers.cpp

// The parts of `routes`.
void catalogueRoutes(Router &api, Router &admin);  // CatalogueHandlers.cpp
void orderRoutes(Router &api, Router &admin);      // OrderHandlers.cpp
void paymentRoutes(Router &api, Router &admin);    // PaymentHandlers.cpp: store accounts, payment proofs

}  // namespace qelora::sandbox::marketplace
