// The marketplace's demo data. The demo patient's orders name listings of the
// demo catalogue, so they come with it: only in the run that adds the catalogue.
#include "MarketplaceArea.h"

#include "SeedData.h"
#include "StoreAccounts.h"
#include "core/Seeding.h"

namespace qelora::sandbox::marketplace {

void seed(Seeding &seeding) {
  if (seeding.wasEmpty("market_listings")) {
    seedCatalogue(seeding.db);
    if (seeding.wasEmpty("market_orders"))
      seedDemoOrders(seeding.db);
  }
  if (seeding.wasEmpty("market_store_accounts"))
    seedStoreAccounts(seeding.db);
  seeding.afterCommit([&seeding] { writeListingPictures(seeding.db, seeding.media); });
}

}  // namespace qelora::sandbox::marketplace
