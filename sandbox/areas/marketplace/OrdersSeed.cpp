// The demo patient's orders: at least one in every status, priced by the
// listings' tiers, with payment proofs once paid and couriers once on the way.
#include <optional>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "MarketClock.h"
#include "Orders.h"
#include "SeedData.h"
#include "areas/auth/AuthArea.h"
#include "areas/auth/Users.h"
#include "core/Db.h"

namespace qelora::sandbox::marketplace {
namespace {

// Ages and reservation ends are counted in seconds, the unit of Orders::reservationSeconds, so
// they can be added to or taken from the marketplace clock directly.
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

// The slug must belong to a listing already in market_listings, because insertOrder unwraps the
// lookup with value(), which throws when there is no row.
struct Line {
  const char *slug;
  std::int64_t quantity;
};

// The list in seedDemoOrders fills this by position, so a new field belongs at the end with a
// default. An entry that stops after its notes has no proof and no courier.
struct DemoOrder {
  const char *status;
  std::vector<Line> lines;
  std::int64_t age;                         // seconds before now
  // For entries that have one, age plus expiresIn equals the 24 hours of
  // Orders::reservationSeconds: 23 h 20 min old leaves 40 min, and 12 days old gives -11 days, an
  // end already in the past.
  std::optional<std::int64_t> expiresIn;    // reservation end, from now; none: no reservation
  const char *notes;
  bool proof = false;                       // a transfer receipt was sent
  bool proofVerified = false;
  // Null means no manifest row at all. The phone defaults to an empty text instead, since it is
  // turned into a std::string, which must not be built from null.
  const char *driverName = nullptr;         // a courier's manifest
  const char *driverPhone = "";
  bool delivered = false;
};

struct Courier {
  const char *name;
  const char *phone;
};

// Works in two passes: the lines are priced first because the order row needs their totals, and
// the items are written afterwards because they need the order's id.
std::int64_t insertOrder(Db &db, const User &buyer, const DemoOrder &demo, std::int64_t now) {
  struct Priced {
    Json listing;
    std::int64_t quantity;
    double unit;
  };
  std::vector<Priced> lines;
  double total = 0, discount = 0;
  for (const Line &line : demo.lines) {
    const Json listing =
        db.queryOne("SELECT id, store_id, title, sku_code, base_price FROM market_listings WHERE slug = ?",
                    {std::string(line.slug)})
            .value();
    const double base = listing["base_price"].get<double>();
    // The tier is chosen by this line's quantity alone; quantities of other lines in the same
    // order do not add up towards it.
    const double unit =
        Catalogue::unitPriceFor(base, Catalogue(db).tiers(listing["id"].get<std::int64_t>()), line.quantity);
    total += unit * static_cast<double>(line.quantity);
    // The discount is measured against the base price, so total + discount is the undiscounted
    // subtotal. With a base of 100, a unit price of 90 and 10 pieces, total is 900, discount 100
    // and the subtotal stored below 1000.
    discount += (base - unit) * static_cast<double>(line.quantity);
    lines.push_back({listing, line.quantity, unit});
  }

  const std::string status = demo.status;
  // Both conditions are needed: the expired order has a reservation end but no longer awaits
  // payment, and the draft awaits payment but has no reservation. Neither is marked as holding
  // stock.
  const bool held = demo.expiresIn && Orders::isAwaitingPayment(status);
  const std::int64_t created = now - demo.age;
  // An order names a single store, taken from its first line, so a demo order needs at least one
  // line and its lines should share a store.
  const std::int64_t id = db.execute(
      "INSERT INTO market_orders (buyer_id, store_id, status, subtotal_amount, discount_amount, grand_total, "
      "delivery_recipient_name, delivery_phone, delivery_address, order_notes, stock_reservation_expires_at, "
      "stock_held, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {buyer.id, lines.front().listing["store_id"].get<std::int64_t>(), status, total + discount, discount, total,
       buyer.fullName(), std::string(auth::demoPhone), std::string("صنعاء - شارع حدة، جوار مجمع حدة التجاري، عمارة 12"),
       std::string(demo.notes), demo.expiresIn ? DbValue(now + *demo.expiresIn) : DbValue(nullptr),
       std::int64_t{held ? 1 : 0}, created});
  // The number is built from the row's id, which is known only after the insert; id 7 becomes
  // ORD-10007.
  db.execute("UPDATE market_orders SET order_number = ? WHERE id = ?", {"ORD-" + std::to_string(10000 + id), id});
  // Title, SKU and prices are copied into the item, and the line discounts and totals use the same
  // formulas as the sums above, so they add up to the order's amounts.
  for (const Priced &line : lines) {
    const double base = line.listing["base_price"].get<double>();
    db.execute(
        "INSERT INTO market_order_items (order_id, listing_id, item_title, sku_code, quantity, unit_price, "
        "discount_amount, line_total) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {id, line.listing["id"].get<std::int64_t>(), line.listing["title"].get<std::string>(),
         line.listing["sku_code"].get<std::string>(), line.quantity, line.unit,
         (base - line.unit) * static_cast<double>(line.quantity), line.unit * static_cast<double>(line.quantity)});
  }

  // The proof is dated one hour after the order and its verification three hours after the order;
  // an unverified proof leaves the verifier and the time NULL. The amount is the order's total, as
  // StoreAccounts::submitProof also demands.
  if (demo.proof)
    db.execute(
        "INSERT INTO market_payment_proofs (order_id, channel_type, channel_type_display, transaction_reference, "
        "sender_full_name, sender_phone, deposited_amount, is_verified, verified_by_name, verified_at, created_at) "
        "VALUES (?, 'exchange', 'حوالة عبر الصرافة', ?, ?, ?, ?, ?, ?, ?, ?)",
        {id, "TRX-" + std::to_string(880000 + id * 13), buyer.fullName(), std::string(auth::demoPhone), total,
         std::int64_t{demo.proofVerified ? 1 : 0},
         demo.proofVerified ? DbValue(std::string("أمين صندوق المتجر")) : DbValue(nullptr),
         demo.proofVerified ? DbValue(created + 3 * kHour) : DbValue(nullptr), created + kHour});

  // Dispatch is set one day after creation and delivery two days after, so an order with a courier
  // must be at least that old or the dates lie in the future. The dispatched order, 3 days old,
  // left 2 days ago.
  if (demo.driverName)
    db.execute(
        "INSERT INTO market_delivery_manifests (order_id, manifest_number, driver_name, driver_phone, "
        "dispatched_at, delivered_at, delivery_notes) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {id, "MAN-" + std::to_string(70000 + id), std::string(demo.driverName), std::string(demo.driverPhone),
         created + kDay, demo.delivered ? DbValue(created + 2 * kDay) : DbValue(nullptr),
         std::string("يرجى الاتصال بالمستلم قبل الوصول بنصف ساعة")});
  return id;
}

}  // namespace

// Needs the demo user and the catalogue to be in place: without the user it quietly does nothing,
// while a missing listing throws. It does not look for existing orders, so each call tries to add
// the whole set.
void seedDemoOrders(Db &db) {
  const auto buyer = Users(db).byUsername(auth::demoPhone);
  if (!buyer)
    return;
  // Read once, so that all the orders' ages and reservation ends are measured from the same
  // moment.
  const std::int64_t now = MarketClock(db).now();
  const Courier hamiri = {"عبدالله الحميري", "+967 771-234-567"};
  const Courier sharabi = {"سامي الشرعبي", "733 908 112"};

  // Oldest first, so that ids follow the order of creation.
  const std::vector<DemoOrder> orders = {
      {"completed", {{"first-aid-kit-home", 1}}, 40 * kDay, std::nullopt, "", true, true, hamiri.name,
       hamiri.phone, true},
      {"expired", {{"omega-3", 1}}, 12 * kDay, -11 * kDay, "لم يتم السداد خلال مهلة الحجز"},
      {"cancelled", {{"vitamin-d3-5000", 2}}, 9 * kDay, std::nullopt, "ألغي بطلب من المريض"},
      {"disputed", {{"digital-thermometer", 12}}, 8 * kDay, std::nullopt, "وصلت ثلاث موازين لا تعمل", true, true,
       sharabi.name, sharabi.phone, true},
      {"delivered", {{"lumbar-support-belt", 1}}, 6 * kDay, std::nullopt, "", true, true, "ماجد العديني", "",
       true},
      {"dispatched", {{"pulse-oximeter-fingertip", 1}}, 3 * kDay, std::nullopt, "التسليم بعد العصر", true, true,
       hamiri.name, hamiri.phone},
      {"processing", {{"nitrile-gloves-100", 20}, {"surgical-masks-50", 10}}, 2 * kDay, std::nullopt,
       "للعيادة الخاصة", true, true},
      {"verified", {{"knee-brace-hinged", 1}}, 36 * kHour, std::nullopt, "مقاس L", true, true},
      {"payment_submitted", {{"amlodipine-5mg", 10}}, 20 * kHour, std::nullopt, "", true},
      {"draft", {{"paracetamol-500", 3}}, 5 * kHour, std::nullopt, ""},
      {"pending_payment", {{"accu-chek-strips-50", 10}}, 23 * kHour + 20 * 60, 40 * 60, "يرجى التغليف الجيد"},
      {"pending_payment", {{"omron-m3-bp-monitor", 1}}, 2 * kHour, 22 * kHour, "الاتصال قبل التوصيل"},
  };
  for (const DemoOrder &order : orders)
    insertOrder(db, *buyer, order, now);
}

}  // namespace qelora::sandbox::marketplace
