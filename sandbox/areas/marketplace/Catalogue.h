#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Reply.h"

namespace qelora::sandbox {

class Db;

namespace text {
inline constexpr const char *noSuchListing = "الصنف المطلوب غير موجود";
inline constexpr const char *currencyYer = "ريال يمني";
}  // namespace text

// An amount as the platform writes decimals: text with two decimals, "1250.00".
std::string decimalText(double amount);

// The catalogue's order.
enum class ListingOrder { NewestFirst, OldestFirst, CheapestFirst, DearestFirst };

// A search of the listings; empty fields do not filter.
struct ListingSearch {
  std::string text;              // part of the title or the description (Latin letters in any case)
  std::string category;          // a category slug
  std::optional<bool> inStock;   // true: only what can be bought now; false: only what is sold out
  ListingOrder order = ListingOrder::NewestFirst;
};

// One quantity tier of a listing's price; no max: no upper bound.
struct PriceTier {
  std::int64_t minQuantity = 1;
  std::optional<std::int64_t> maxQuantity;
  double unitPrice = 0;
};

// The stores, categories and listings, read as the API's objects.
class Catalogue {
public:
  // `origin` ("https://host:port") goes before "/media/..." picture paths, so
  // that the replies name pictures by their full address; empty keeps paths.
  explicit Catalogue(Db &db, std::string origin = {}) : m_db(db), m_origin(std::move(origin)) {}

  std::vector<Json> categories();
  // In the search's order; equal times or prices go by id, the later first.
  std::vector<Json> listings(const ListingSearch &search);
  std::optional<Json> bySlug(const std::string &slug);
  std::optional<Json> byId(std::int64_t id);
  bool categoryExists(const std::string &slug);

  // The tiers in the order they apply.
  std::vector<PriceTier> tiers(std::int64_t listingId);

  // The unit price of `quantity`: the first tier, in order, whose minimum is
  // not above the quantity and whose maximum (when it has one) is not below
  // it; the base price when no tier fits. Overlapping tiers: the first wins.
  static double unitPriceFor(double basePrice, const std::vector<PriceTier> &tiers, std::int64_t quantity);

private:
  Json toJson(const Json &row);
  std::string pictureAddress(const Json &path) const;

  Db &m_db;
  std::string m_origin;
};

}  // namespace qelora::sandbox
