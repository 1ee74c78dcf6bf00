/*
 * Reads categories, listings and price tiers from the database and shapes them into the objects
 * the API sends. Listing lookups share one joined SELECT, add their own WHERE to it and pass each
 * row to toJson, which runs further queries for that listing's tiers and pictures. A search is
 * assembled from SQL fragments, with the caller's text kept apart as bound parameters. Choosing a
 * unit price needs no database: it works on tiers already loaded in the order they apply.
 */
#include "Catalogue.h"

#include <cmath>
#include <cstdio>

#include "MarketClock.h"
#include "core/Db.h"

namespace qelora::sandbox {
namespace {

// Ends before any WHERE so that each caller can append its own. The aliases keep apart columns
// that share a name, such as the slugs of listing, category and store, and toJson reads the row by
// these exact names. Both joins are inner: a listing whose category or store row is missing is not
// returned.
constexpr const char *kListingSelect = R"sql(
SELECT l.id, l.slug, l.title, l.description, l.sku_code, l.barcode, l.origin_country_name,
       l.product_details_json, l.base_price, l.currency, l.minimum_order_qty, l.packaging_details,
       l.lead_time_days, l.available_stock, l.requires_prescription, l.is_controlled_substance,
       l.is_featured, l.volume_discount_available, l.thumbnail_url, l.created_at,
       c.name_ar AS category_name, c.slug AS category_slug,
       s.id AS store_id, s.slug AS store_slug, s.store_name, s.headline, s.description AS store_description,
       s.logo_url, s.badge_level, s.badge_level_display, s.governorate_name, s.contact_phone,
       s.whatsapp_sales_phone, s.minimum_order_value, s.offers_escrow, s.average_dispatch_hours,
       s.rating, s.total_completed_orders
FROM market_listings l
JOIN market_categories c ON c.id = l.category_id
JOIN market_stores s ON s.id = l.store_id
)sql";

// LIKE pattern for a substring; %, _ and the escape character match themselves.
std::string containsPattern(const std::string &text) {
  // "5%_a" becomes "%5\%\_a%". Going byte by byte suits UTF-8, since these ASCII characters never
  // occur inside a multi-byte letter. The pattern works only with ESCAPE '\' in the query.
  std::string pattern = "%";
  for (const char c : text) {
    if (c == '%' || c == '_' || c == '\\')
      pattern.push_back('\\');
    pattern.push_back(c);
  }
  pattern.push_back('%');
  return pattern;
}

bool flag(const Json &value) {
  // SQLite has no boolean type, so flags arrive as integers. The type check comes first because
  // get would throw on null; null and text count as false.
  return value.is_number_integer() && value.get<std::int64_t>() != 0;
}

}  // namespace

std::string decimalText(double amount) {
  char text[64];
  // Rounds to whole hundredths before printing, with halves going away from zero: 0.125 gives
  // 12.5, then 13, then "0.13".
  std::snprintf(text, sizeof text, "%.2f", std::round(amount * 100.0) / 100.0);
  return text;
}

std::string Catalogue::pictureAddress(const Json &path) const {
  const std::string text = path.get<std::string>();
  return text.starts_with("/") ? m_origin + text : text;
}

std::vector<Json> Catalogue::categories() {
  std::vector<Json> result;
  // The subquery counts direct children only, and gives 0 for a category without any. The id
  // settles equal display_order values.
  const auto rows = m_db.query(
      "SELECT c.id, c.name_ar, c.name_en, c.slug, c.parent_id, c.icon_class, c.display_order, "
      "(SELECT COUNT(*) FROM market_categories k WHERE k.parent_id = c.id) AS subcategories_count "
      "FROM market_categories c ORDER BY c.display_order, c.id");
  for (const auto &row : rows)
    result.push_back(Json{{"id", row["id"]},
                          {"name_ar", row["name_ar"]},
                          {"name_en", row["name_en"]},
                          {"slug", row["slug"]},
                          {"parent", row["parent_id"]},
                          {"icon_class", row["icon_class"]},
                          {"image", nullptr},
                          {"display_order", row["display_order"]},
                          {"subcategories_count", row["subcategories_count"]}});
  return result;
}

bool Catalogue::categoryExists(const std::string &slug) {
  return m_db.queryOne("SELECT 1 AS one FROM market_categories WHERE slug = ?", {slug}).has_value();
}

std::vector<Json> Catalogue::listings(const ListingSearch &search) {
  // The always-true condition lets every filter start with AND, whichever of them are present.
  // Parameters are bound by position, so each filter must push its values in the order its
  // question marks appear.
  std::string where = " WHERE 1 = 1";
  DbParams params;
  if (!search.text.empty()) {
    // SQLite's LIKE ignores the case of Latin letters; Arabic has none.
    where += " AND (l.title LIKE ? ESCAPE '\\' OR l.description LIKE ? ESCAPE '\\')";
    // Pushed twice, once for the title and once for the description.
    params.push_back(containsPattern(search.text));
    params.push_back(containsPattern(search.text));
  }
  if (!search.category.empty()) {
    // A category holds its subcategories' listings too.
    where += " AND (c.slug = ? OR c.parent_id IN (SELECT id FROM market_categories WHERE slug = ?))";
    // One value for the category itself and one for the parent lookup. That lookup goes down a
    // single level, so listings of a subcategory's own children are not matched.
    params.push_back(search.category);
    params.push_back(search.category);
  }
  if (search.inStock)
    where += *search.inStock ? " AND l.available_stock > 0" : " AND l.available_stock = 0";

  // A column name or direction cannot be a bound parameter, so the enum picks fixed SQL text.
  // Ending on the id gives equal times or prices a repeatable order; OldestFirst is the exact
  // reverse of NewestFirst.
  std::string order;
  switch (search.order) {
    case ListingOrder::NewestFirst: order = " ORDER BY l.created_at DESC, l.id DESC"; break;
    case ListingOrder::OldestFirst: order = " ORDER BY l.created_at, l.id"; break;
    case ListingOrder::CheapestFirst: order = " ORDER BY l.base_price, l.id DESC"; break;
    case ListingOrder::DearestFirst: order = " ORDER BY l.base_price DESC, l.id DESC"; break;
  }

  std::vector<Json> result;
  // toJson runs two queries per row, so a result of 50 listings costs 101 queries.
  for (const auto &row : m_db.query(std::string(kListingSelect) + where + order, params))
    result.push_back(toJson(row));
  return result;
}

std::optional<Json> Catalogue::bySlug(const std::string &slug) {
  // Uses the same SELECT and toJson as the search, so a single listing has the same fields as one
  // in a list.
  const auto row = m_db.queryOne(std::string(kListingSelect) + " WHERE l.slug = ?", {slug});
  if (!row)
    return std::nullopt;
  return toJson(*row);
}

std::optional<Json> Catalogue::byId(std::int64_t id) {
  const auto row = m_db.queryOne(std::string(kListingSelect) + " WHERE l.id = ?", {id});
  if (!row)
    return std::nullopt;
  return toJson(*row);
}

std::vector<PriceTier> Catalogue::tiers(std::int64_t listingId) {
  std::vector<PriceTier> result;
  // The order matters: unitPriceFor takes the first tier that fits, so position decides between
  // overlapping tiers.
  for (const auto &row : m_db.query(
           "SELECT min_quantity, max_quantity, unit_price FROM market_price_tiers WHERE listing_id = ? "
           "ORDER BY position, id",
           {listingId})) {
    PriceTier tier;
    tier.minQuantity = row["min_quantity"].get<std::int64_t>();
    // A null maximum leaves the optional empty, which unitPriceFor reads as no upper limit.
    if (!row["max_quantity"].is_null())
      tier.maxQuantity = row["max_quantity"].get<std::int64_t>();
    tier.unitPrice = row["unit_price"].get<double>();
    result.push_back(tier);
  }
  return result;
}

double Catalogue::unitPriceFor(double basePrice, const std::vector<PriceTier> &tiers, std::int64_t quantity) {
  // With base price 10 and tiers 10-49 at 9 and 50 up at 8: quantity 5 is below both minimums and
  // costs 10, 49 costs 9, and 50 passes the first maximum and costs 8. A minimum that is too high
  // skips the tier instead of ending the loop, so tiers need not be sorted by quantity.
  for (const PriceTier &tier : tiers) {
    if (tier.minQuantity > quantity)
      continue;
    if (!tier.maxQuantity || *tier.maxQuantity >= quantity)
      return tier.unitPrice;
  }
  return basePrice;
}

// The row must come from kListingSelect, as the store and category fields exist only under its
// aliases.
Json Catalogue::toJson(const Json &row) {
  const std::int64_t id = row["id"].get<std::int64_t>();

  Json tiers = Json::array();
  for (const auto &tier : m_db.query(
           "SELECT id, min_quantity, max_quantity, unit_price, tier_label, is_active FROM market_price_tiers "
           "WHERE listing_id = ? ORDER BY position, id",
           {id}))
    tiers.push_back(Json{{"id", tier["id"]},
                         {"min_quantity", tier["min_quantity"]},
                         {"max_quantity", tier["max_quantity"]},
                         {"unit_price", decimalText(tier["unit_price"].get<double>())},
                         {"tier_label", tier["tier_label"]},
                         {"is_active", flag(tier["is_active"])}});

  Json gallery = Json::array();
  for (const auto &image : m_db.query(
           "SELECT id, image_url, alt_text, display_order FROM market_gallery_images WHERE listing_id = ? "
           "ORDER BY display_order, id",
           {id}))
    gallery.push_back(Json{{"id", image["id"]},
                           {"image_url", pictureAddress(image["image_url"])},
                           {"alt_text", image["alt_text"]},
                           {"display_order", image["display_order"]}});

  // Stored text that does not parse, or parses to something other than an object, such as a list,
  // yields {}; clients always get an object here.
  Json productDetails = Json::object();
  if (const auto parsed = parseJson(row["product_details_json"].get<std::string>()); parsed && parsed->is_object())
    productDetails = *parsed;

  // Read once so that "available_stock" and "in_stock" come from the same number.
  const std::int64_t stock = row["available_stock"].get<std::int64_t>();
  // Prices, the minimum order value and the rating go out as two-decimal text, not JSON numbers.
  // The thumbnail and logo are tested for null before pictureAddress, which needs a string.
  return Json{
      {"id", id},
      {"title", row["title"]},
      {"slug", row["slug"]},
      {"sku_code", row["sku_code"]},
      {"barcode", row["barcode"]},
      {"category_name", row["category_name"]},
      {"category_slug", row["category_slug"]},
      {"thumbnail_url", row["thumbnail_url"].is_null() ? Json(nullptr) : Json(pictureAddress(row["thumbnail_url"]))},
      {"description", row["description"]},
      {"origin_country_name", row["origin_country_name"]},
      {"specifications_json", std::move(productDetails)},
      {"base_price", decimalText(row["base_price"].get<double>())},
      {"currency", row["currency"]},
      {"currency_display", text::currencyYer},
      {"minimum_order_qty", row["minimum_order_qty"]},
      {"packaging_details", row["packaging_details"]},
      {"lead_time_days", row["lead_time_days"]},
      {"available_stock", stock},
      {"in_stock", stock > 0},
      {"requires_prescription", flag(row["requires_prescription"])},
      {"is_controlled_substance", flag(row["is_controlled_substance"])},
      {"is_featured", flag(row["is_featured"])},
      {"volume_discount_available", flag(row["volume_discount_available"])},
      {"store",
       {{"id", row["store_id"]},
        {"store_name", row["store_name"]},
        {"slug", row["store_slug"]},
        {"headline", row["headline"]},
        {"description", row["store_description"]},
        {"logo_url", row["logo_url"].is_null() ? Json(nullptr) : Json(pictureAddress(row["logo_url"]))},
        {"banner_url", nullptr},
        {"badge_level", row["badge_level"]},
        {"badge_level_display", row["badge_level_display"]},
        {"governorate_name", row["governorate_name"]},
        {"contact_phone", row["contact_phone"]},
        {"whatsapp_sales_phone", row["whatsapp_sales_phone"]},
        {"minimum_order_value", decimalText(row["minimum_order_value"].get<double>())},
        {"offers_escrow", flag(row["offers_escrow"])},
        {"average_dispatch_hours", row["average_dispatch_hours"]},
        {"rating", decimalText(row["rating"].get<double>())},
        {"total_completed_orders", row["total_completed_orders"]}}},
      {"price_tiers", std::move(tiers)},
      {"gallery_images", std::move(gallery)},
      {"created_at", MarketClock::isoTime(row["created_at"].get<std::int64_t>())},
  };
}

}  // namespace qelora::sandbox
