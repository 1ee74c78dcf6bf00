#pragma once

namespace qelora::sandbox {
class Db;
class Router;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::tenders {

// The marketplace's drug tenders ("commerce/api/tenders/rfq/"): buyers ask
// for a rare medicine or supply in a quantity and a city, and the
// marketplace's stores answer with quotes (Tenders). Anyone reads the open
// requests; only a signed-in patient publishes one.

void schema(Db &db);                      // TendersSchema.cpp
void seed(Seeding &seeding);              // TendersSeed.cpp: open requests of other buyers with the stores' quotes
void routes(Router &api, Router &admin);  // TendersHandlers.cpp

}  // namespace qelora::sandbox::tenders
