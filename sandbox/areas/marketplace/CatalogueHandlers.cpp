// The public catalogue: categories, listings with search, category, stock
// and order filters, and one listing by its slug; the admin switch that sets
// a listing's stock.
#include <httplib.h>

#include "Catalogue.h"
#include "MarketClock.h"
#include "MarketplaceArea.h"
#include "Orders.h"
#include "core/Call.h"
#include "core/Db.h"
#include "core/Router.h"
#include "core/Services.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

// Pictures go out under the address the client used to reach the server.
Catalogue catalogueFor(const Call &call) {
  return Catalogue(call.services.db, "https://" + call.request.get_header_value("Host"));
}

// Reservations that ran out give their stock back before anyone reads it.
void settleReservations(Call &call) {
  Orders(call.services.db).releaseExpired(MarketClock(call.services.db).now());
}

void listCategories(Call &call) {
  Json categories = Json::array();
  for (auto &category : Catalogue(call.services.db).categories())
    categories.push_back(std::move(category));
  call.ok(std::move(categories));
}

// Query: "q" (part of the title or description), "category" (a slug),
// "in_stock" ("1": only what is in stock, "0": only what is sold out) and
// "sort" ("-created_at", the default, "created_at", "base_price", "-base_price").
void listListings(Call &call) {
  ListingSearch search;
  search.text = trimmed(call.query("q").value_or(""));
  search.category = trimmed(call.query("category").value_or(""));
  if (const auto inStock = call.query("in_stock"); inStock && !inStock->empty()) {
    if (*inStock == "1" || *inStock == "true")
      search.inStock = true;
    else if (*inStock == "0" || *inStock == "false")
      search.inStock = false;
    else
      throw ApiError(400, "قيمة تصفية المخزون غير صحيحة، استخدم 1 أو 0");
  }
  const std::string sort = trimmed(call.query("sort").value_or(""));
  if (sort.empty() || sort == "-created_at")
    search.order = ListingOrder::NewestFirst;
  else if (sort == "created_at")
    search.order = ListingOrder::OldestFirst;
  else if (sort == "base_price")
    search.order = ListingOrder::CheapestFirst;
  else if (sort == "-base_price")
    search.order = ListingOrder::DearestFirst;
  else
    throw ApiError(400, "طريقة الترتيب المطلوبة غير مدعومة");

  settleReservations(call);
  Json listings = Json::array();
  for (auto &listing : catalogueFor(call).listings(search))
    listings.push_back(std::move(listing));
  call.ok(std::move(listings));
}

void getListing(Call &call) {
  settleReservations(call);
  const auto listing = catalogueFor(call).bySlug(call.param("slug"));
  if (!listing)
    throw ApiError(404, text::noSuchListing);
  call.ok(*listing);
}

// Admin: {"available_stock": N} sets what a listing has left to sell.
void adminSetStock(Call &call) {
  const Json body = adminBody(call);
  const Json stock = body.value("available_stock", Json());
  if (!stock.is_number_integer() || stock.get<std::int64_t>() < 0)
    throw ApiError(400, "\"available_stock\" must be a whole number, 0 or more");
  Db &db = call.services.db;
  const auto row = db.queryOne("SELECT id FROM market_listings WHERE slug = ?", {call.param("slug")});
  if (!row)
    throw ApiError(404, "no such listing");
  db.execute("UPDATE market_listings SET available_stock = ? WHERE id = ?",
             {stock.get<std::int64_t>(), row->at("id").get<std::int64_t>()});
  call.ok(catalogueFor(call).bySlug(call.param("slug")).value());
}

}  // namespace

void marketplace::catalogueRoutes(Router &api, Router &admin) {
  api.add("GET", "/commerce/api/categories/", listCategories);
  api.add("GET", "/commerce/api/listings/", listListings);
  api.add("GET", "/commerce/api/listings/{slug}/", getListing);

  admin.add("POST", "/__admin/marketplace/listings/{slug}/stock", adminSetStock);
}

void marketplace::routes(Router &api, Router &admin) {
  catalogueRoutes(api, admin);
  orderRoutes(api, admin);
  paymentRoutes(api, admin);
}

}  // namespace qelora::sandbox
