/*
 * Stores marketplace orders and keeps each listing's stock in step with them. A purchase takes its
 * quantity off the listing and writes the order with its item in one transaction; cancellation,
 * expiry and a closing status set by an admin return it through giveStockBack, where the
 * stock_held flag prevents a second return. Orders do not expire by themselves: releaseExpired has
 * to run before a read or a purchase for lapsed reservations to count. Lookups go through select
 * and toJson, which add the items, the latest payment proof and the manifest to the order's row.
 * Methods that need the time receive it from the caller.
 */
#include "Orders.h"

#include <array>
#include <cmath>
#include <utility>

#include "Catalogue.h"
#include "MarketClock.h"
#include "core/Call.h"
#include "core/Db.h"

namespace qelora::sandbox {
namespace {

// Keys with the labels shown to the buyer. A new status needs an entry here, a larger array size
// and a place in the CHECK list of market_orders; with the entry alone, isStatus would accept a
// value that the database refuses.
constexpr std::array<std::pair<const char *, const char *>, 11> kStatuses = {{
    {"draft", "مسودة"},
    {"pending_payment", "بانتظار السداد"},
    {"payment_submitted", "تم رفع السند - قيد التدقيق"},
    {"verified", "تم التحقق من السداد"},
    {"processing", "قيد التجهيز في المستودع"},
    {"dispatched", "في الطريق إليك"},
    {"delivered", "تم التسليم"},
    {"completed", "مكتمل"},
    {"disputed", "نزاع قيد المراجعة"},
    {"cancelled", "ملغي"},
    {"expired", "منتهي - انتهت مهلة الحجز"},
}};

// Has no WHERE, which select appends. The store's slug is renamed to store_slug, the name toJson
// reads.
constexpr const char *kOrderSelect = R"sql(
SELECT o.id, o.order_number, o.order_scope, o.status, o.currency, o.subtotal_amount, o.discount_amount,
       o.delivery_fee, o.grand_total, o.delivery_recipient_name, o.delivery_phone, o.delivery_address,
       o.order_notes, o.stock_reservation_expires_at, o.created_at,
       s.store_name, s.slug AS store_slug, u.first_name, u.last_name
FROM market_orders o
JOIN market_stores s ON s.id = o.store_id
JOIN users u ON u.id = o.buyer_id
)sql";

// Amounts leave as text, not as JSON numbers.
std::string money(const Json &value) {
  return decimalText(value.get<double>());
}

// For columns that stay NULL until something happens, such as verified_at or delivered_at; the
// NULL is passed on as a JSON null.
Json timeOrNull(const Json &value) {
  return value.is_null() ? Json(nullptr) : Json(MarketClock::isoTime(value.get<std::int64_t>()));
}

// A NULL name counts as empty, and the space is added only between two present parts, so a buyer
// with just a first name gets no trailing space.
std::string buyerName(const Json &row) {
  const auto part = [&](const char *key) { return row[key].is_string() ? row[key].get<std::string>() : std::string(); };
  const std::string first = part("first_name"), last = part("last_name");
  return first.empty() || last.empty() ? first + last : first + " " + last;
}

// Rounds to two decimals, halves away from zero: 3.3333 becomes 3.33. Applied after each
// calculation, so the stored amounts carry no long binary fractions.
double roundedMoney(double amount) {
  return std::round(amount * 100.0) / 100.0;
}

}  // namespace

// The comparison is exact, including case. The handlers use it to refuse a status before it
// reaches a query or the table's CHECK.
bool Orders::isStatus(const std::string &status) {
  for (const auto &[key, display] : kStatuses)
    if (status == key)
      return true;
  return false;
}

// A key outside the table is returned unchanged, so the answer has some text to show.
std::string Orders::statusDisplay(const std::string &status) {
  for (const auto &[key, display] : kStatuses)
    if (status == key)
      return display;
  return status;
}

// The states in which a buyer may still cancel. The query in releaseExpired names the same two, so
// a change here has to be made there as well.
bool Orders::isAwaitingPayment(const std::string &status) {
  return status == "draft" || status == "pending_payment";
}

// Returns the new order's id. The stock is read, checked and reduced within one transaction, so
// the order and the reservation are stored together. The quantity must already be 1 or more, which
// the handler ensures.
std::int64_t Orders::buyNow(const Purchase &p, std::int64_t now) {
  return m_db.transaction([&] {
    const auto listing = m_db.queryOne(
        "SELECT id, store_id, title, sku_code, base_price, minimum_order_qty, available_stock "
        "FROM market_listings WHERE id = ?",
        {p.listingId});
    if (!listing)
      throw ApiError(400, text::noSuchListing);
    const std::int64_t minimum = listing->at("minimum_order_qty").get<std::int64_t>();
    const std::int64_t stock = listing->at("available_stock").get<std::int64_t>();
    // The minimum is checked before the stock, so a quantity that is too small is reported as such
    // even for a listing that is sold out.
    if (p.quantity < minimum)
      throw ApiError(400, "أقل كمية يمكن طلبها من هذا الصنف هي " + std::to_string(minimum));
    // Has its own message because the next check would otherwise tell the buyer that only 0 are
    // available.
    if (stock == 0)
      throw ApiError(400, "هذا الصنف غير متوفر بالمخزون حالياً");
    if (p.quantity > stock)
      throw ApiError(400, "الكمية المطلوبة أكبر من المتوفر بالمخزون، المتوفر حالياً " + std::to_string(stock) +
                              " فقط");

    const double basePrice = listing->at("base_price").get<double>();
    // The unit price is rounded before it is multiplied, so the line total matches the price shown
    // to the buyer times the quantity.
    const double unitPrice =
        roundedMoney(Catalogue::unitPriceFor(basePrice, Catalogue(m_db).tiers(p.listingId), p.quantity));
    // With a base price of 100, a tier price of 90 and 10 pieces, the line total is 900 and the
    // discount 100, stored as subtotal 1000 and grand total 900. A tier dearer than the base price
    // gives a discount of 0 rather than a negative one.
    const double lineTotal = roundedMoney(unitPrice * static_cast<double>(p.quantity));
    // The volume discount is what the tier saves against the base price.
    const double discount = roundedMoney(std::max(0.0, (basePrice - unitPrice) * static_cast<double>(p.quantity)));

    // This is the reservation itself. It belongs with the stock_held value of 1 in the insert
    // below, which is what later allows the quantity to go back.
    m_db.execute("UPDATE market_listings SET available_stock = available_stock - ? WHERE id = ?",
                 {p.quantity, p.listingId});
    // Scope, currency and delivery fee are left to the column defaults, so the fee is 0 and the
    // grand total equals the line total. The reservation ends reservationSeconds after the given
    // time.
    const std::int64_t id = m_db.execute(
        "INSERT INTO market_orders (buyer_id, store_id, status, subtotal_amount, discount_amount, grand_total, "
        "delivery_recipient_name, delivery_phone, delivery_address, order_notes, stock_reservation_expires_at, "
        "stock_held, created_at) VALUES (?, ?, 'pending_payment', ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)",
        {p.buyerId, listing->at("store_id").get<std::int64_t>(), roundedMoney(lineTotal + discount), discount,
         lineTotal, p.recipientName, p.deliveryPhone, p.deliveryAddress, p.notes, now + reservationSeconds, now});
    // The number contains the row's id, which exists only after the insert: id 7 becomes
    // "ORD-10007".
    m_db.execute("UPDATE market_orders SET order_number = ? WHERE id = ?",
                 {"ORD-" + std::to_string(10000 + id), id});
    // Title, SKU and prices are copied into the item, so later edits of the listing do not alter
    // what was bought.
    m_db.execute(
        "INSERT INTO market_order_items (order_id, listing_id, item_title, sku_code, quantity, unit_price, "
        "discount_amount, line_total) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {id, p.listingId, listing->at("title").get<std::string>(), listing->at("sku_code").get<std::string>(),
         p.quantity, unitPrice, discount, lineTotal});
    return id;
  });
}

// Returns the order's quantities to the listings at most once, however often it is called. It
// opens no transaction itself; its callers run it inside theirs, together with the status change.
void Orders::giveStockBack(std::int64_t id) {
  const auto held = m_db.queryOne("SELECT stock_held FROM market_orders WHERE id = ?", {id});
  // Also covers an unknown order and one that was stored without holding stock.
  if (!held || held->at("stock_held").get<std::int64_t>() == 0)
    return;
  for (const auto &item : m_db.query("SELECT listing_id, quantity FROM market_order_items WHERE order_id = ?", {id}))
    m_db.execute("UPDATE market_listings SET available_stock = available_stock + ? WHERE id = ?",
                 {item["quantity"].get<std::int64_t>(), item["listing_id"].get<std::int64_t>()});
  // Clearing the flag is what makes a repeated call do nothing.
  m_db.execute("UPDATE market_orders SET stock_held = 0 WHERE id = ?", {id});
}

// Returns how many orders it expired. Setting the clock back afterwards does not revive them,
// since the new status is stored.
int Orders::releaseExpired(std::int64_t now) {
  return m_db.transaction([&] {
    // An order is due from the exact second of its expiry. Once a payment has been submitted the
    // status no longer matches, so the reservation then stays however late it is. A NULL expiry
    // never runs out.
    const auto due = m_db.query(
        "SELECT id FROM market_orders WHERE status IN ('draft', 'pending_payment') "
        "AND stock_reservation_expires_at IS NOT NULL AND stock_reservation_expires_at <= ?",
        {now});
    for (const auto &row : due) {
      const std::int64_t id = row["id"].get<std::int64_t>();
      giveStockBack(id);
      m_db.execute("UPDATE market_orders SET status = 'expired' WHERE id = ?", {id});
    }
    return static_cast<int>(due.size());
  });
}

// The condition is joined into the SQL text, so it must be fixed text from this class, with values
// passed through params. Newest orders come first, and the id settles the order of those created
// in the same second. toJson runs three further queries for each row.
std::vector<Json> Orders::select(const std::string &where, const DbParams &params) {
  std::vector<Json> result;
  for (const auto &row :
       m_db.query(std::string(kOrderSelect) + " WHERE " + where + " ORDER BY o.created_at DESC, o.id DESC", params))
    result.push_back(toJson(row));
  return result;
}

std::vector<Json> Orders::forBuyer(std::int64_t buyerId, const std::optional<std::string> &status) {
  if (status)
    return select("o.buyer_id = ? AND o.status = ?", {buyerId, *status});
  return select("o.buyer_id = ?", {buyerId});
}

// Does not look at the owner, so it suits admin calls and reading back an order just written.
// Requests of a buyer go through findForBuyer.
std::optional<Json> Orders::find(std::int64_t id) {
  auto rows = select("o.id = ?", {id});
  if (rows.empty())
    return std::nullopt;
  return std::move(rows.front());
}

// Ownership is part of the condition, so the caller cannot tell another buyer's order from a
// missing one.
std::optional<Json> Orders::findForBuyer(std::int64_t id, std::int64_t buyerId) {
  auto rows = select("o.id = ? AND o.buyer_id = ?", {id, buyerId});
  if (rows.empty())
    return std::nullopt;
  return std::move(rows.front());
}

Json Orders::cancel(std::int64_t id, std::int64_t buyerId) {
  return m_db.transaction([&] {
    // Read inside the transaction, so the status that is checked belongs to the same unit of work
    // as the changes below.
    const auto order = findForBuyer(id, buyerId);
    if (!order)
      throw ApiError(404, text::noSuchOrder);
    const std::string status = (*order)["status"].get<std::string>();
    // Cancelled and expired orders are picked out before the general test, which would otherwise
    // tell their buyers that a payment had been submitted.
    if (status == "cancelled")
      throw ApiError(400, "هذا الطلب ملغي مسبقاً");
    if (status == "expired")
      throw ApiError(400, "انتهت مهلة حجز هذا الطلب وأُعيد المخزون تلقائياً");
    if (!isAwaitingPayment(status))
      throw ApiError(400, "لا يمكن إلغاء الطلب بعد رفع سند السداد، يرجى التواصل مع المتجر");
    giveStockBack(id);
    m_db.execute("UPDATE market_orders SET status = 'cancelled' WHERE id = ?", {id});
    // Read again because the copy fetched above still has the old status.
    return find(id).value();
  });
}

// Does not judge whether the move makes sense; adminSetStatus refuses to reopen closed orders
// beforehand. Other statuses leave stock_held as it is, so even a delivered order returns its
// stock if it is cancelled later.
void Orders::setStatus(std::int64_t id, const std::string &status) {
  m_db.transaction([&] {
    if (status == "cancelled" || status == "expired")
      giveStockBack(id);
    m_db.execute("UPDATE market_orders SET status = ? WHERE id = ?", {status, id});
  });
}

void Orders::setManifest(std::int64_t id, const Manifest &m, std::int64_t now) {
  // An order has one manifest, so a second call replaces the courier's details. dispatched_at is
  // left out of the update and keeps the time of the first call, and delivered_at is not touched
  // at all.
  m_db.execute(
      "INSERT INTO market_delivery_manifests (order_id, manifest_number, driver_name, driver_phone, "
      "is_cash_on_delivery, cod_amount_to_collect, dispatched_at, delivery_notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
      "ON CONFLICT(order_id) DO UPDATE SET manifest_number = excluded.manifest_number, "
      "driver_name = excluded.driver_name, driver_phone = excluded.driver_phone, "
      "is_cash_on_delivery = excluded.is_cash_on_delivery, cod_amount_to_collect = excluded.cod_amount_to_collect, "
      "delivery_notes = excluded.delivery_notes",
      {id, m.manifestNumber, m.driverName, m.driverPhone, std::int64_t{m.cashOnDelivery ? 1 : 0}, m.codAmount, now,
       m.notes});
}

// Expects a row with the columns of kOrderSelect.
Json Orders::toJson(const Json &row) {
  const std::int64_t id = row["id"].get<std::int64_t>();
  const std::string status = row["status"].get<std::string>();

  Json items = Json::array();
  // The listing is joined only for its current slug; title and SKU come from the copy made at
  // purchase.
  for (const auto &item : m_db.query(
           "SELECT i.id, i.item_title, i.sku_code, i.quantity, i.unit_price, i.discount_amount, i.line_total, "
           "i.listing_id, l.slug FROM market_order_items i JOIN market_listings l ON l.id = i.listing_id "
           "WHERE i.order_id = ? ORDER BY i.id",
           {id}))
    items.push_back(Json{{"id", item["id"]},
                         {"item_title", item["item_title"]},
                         {"sku_code", item["sku_code"]},
                         {"quantity", item["quantity"]},
                         {"unit_price", money(item["unit_price"])},
                         {"discount_amount", money(item["discount_amount"])},
                         {"line_total", money(item["line_total"])},
                         {"listing", item["listing_id"]},
                         {"listing_slug", item["slug"]}});

  Json proof = nullptr;
  // The highest id is the latest proof. Earlier ones stay in the table but are not shown, and
  // without a proof the field is null.
  if (const auto p = m_db.queryOne("SELECT * FROM market_payment_proofs WHERE order_id = ? ORDER BY id DESC LIMIT 1",
                                   {id}))
    proof = Json{{"id", (*p)["id"]},
                 {"channel_type", (*p)["channel_type"]},
                 {"channel_type_display", (*p)["channel_type_display"]},
                 {"transaction_reference", (*p)["transaction_reference"]},
                 {"sender_full_name", (*p)["sender_full_name"]},
                 {"sender_phone", (*p)["sender_phone"]},
                 {"deposited_amount", money((*p)["deposited_amount"])},
                 {"deposited_currency", "YER"},
                 {"currency_display", text::currencyYer},
                 {"receipt_image_url", (*p)["receipt_image_url"]},
                 {"is_verified", (*p)["is_verified"].get<std::int64_t>() != 0},
                 {"verified_by_name", (*p)["verified_by_name"]},
                 {"verified_at", timeOrNull((*p)["verified_at"])},
                 {"rejection_reason", (*p)["rejection_reason"]}};

  Json manifest = nullptr;
  // Null until a courier has been set. The driver's name is given under two keys with the same
  // value.
  if (const auto m = m_db.queryOne("SELECT * FROM market_delivery_manifests WHERE order_id = ?", {id}))
    manifest = Json{{"id", (*m)["id"]},
                    {"manifest_number", (*m)["manifest_number"]},
                    {"driver_name", (*m)["driver_name"]},
                    {"driver_phone", (*m)["driver_phone"]},
                    {"assigned_driver_name", (*m)["driver_name"]},
                    {"is_cash_on_delivery", (*m)["is_cash_on_delivery"].get<std::int64_t>() != 0},
                    {"cod_amount_to_collect", money((*m)["cod_amount_to_collect"])},
                    {"dispatched_at", timeOrNull((*m)["dispatched_at"])},
                    {"delivered_at", timeOrNull((*m)["delivered_at"])},
                    {"delivery_notes", (*m)["delivery_notes"]}};

  // Taken before items is moved into the answer, after which its size could no longer be relied
  // on. It counts item rows, not pieces: one item with quantity 10 counts as 1.
  const std::size_t itemCount = items.size();
  // is_expired follows the stored status and does not compare times, so a lapsed order shows as
  // expired only after releaseExpired has handled it.
  return Json{
      {"id", id},
      {"order_number", row["order_number"]},
      {"order_scope", row["order_scope"]},
      {"status", status},
      {"status_display", statusDisplay(status)},
      {"currency", row["currency"]},
      {"currency_display", text::currencyYer},
      {"subtotal_amount", money(row["subtotal_amount"])},
      {"discount_amount", money(row["discount_amount"])},
      {"delivery_fee", money(row["delivery_fee"])},
      {"grand_total", money(row["grand_total"])},
      {"delivery_recipient_name", row["delivery_recipient_name"]},
      {"delivery_phone", row["delivery_phone"]},
      {"delivery_address", row["delivery_address"]},
      {"order_notes", row["order_notes"]},
      {"stock_reservation_expires_at", timeOrNull(row["stock_reservation_expires_at"])},
      {"is_expired", status == "expired"},
      {"seller_store_name", row["store_name"]},
      {"seller_store_slug", row["store_slug"]},
      {"buyer_name", buyerName(row)},
      {"items", std::move(items)},
      {"total_items_count", itemCount},
      {"payment_proof", std::move(proof)},
      {"delivery_manifest", std::move(manifest)},
      {"created_at", MarketClock::isoTime(row["created_at"].get<std::int64_t>())},
  };
}

}  // namespace qelora::sandbox
