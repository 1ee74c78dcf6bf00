#pragma once

namespace qelora::sandbox {
class Db;
class MediaStore;
class Seeding;
}  // namespace qelora::sandbox

namespace qelora::sandbox::marketplace {

// The demo catalogue: stores, categories, listings with tiers (CatalogueSeed.cpp).
void seedCatalogue(Db &db);
// The listings' pictures that the media folder lacks (CatalogueSeed.cpp).
void writeListingPictures(Db &db, MediaStore &media);
// The demo patient's orders, one or more in every status (OrdersSeed.cpp).
void seedDemoOrders(Db &db);

}  // namespace qelora::sandbox::marketplace
