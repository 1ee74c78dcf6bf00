// Direct purchase, the patient's orders and their cancellation; the admin
// switches that move an order along, give it a courier, and move the
// marketplace's clock.
#include <httplib.h>

#include "Catalogue.h"
#include "MarketClock.h"
#include "MarketplaceArea.h"
#include "Orders.h"
#include "areas/auth/Session.h"
#include "core/Call.h"
#include "core/Db.h"
#include "core/Phone.h"
#include "core/Router.h"
#include "core/Services.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

// Buyers are answered in Arabic, while the admin handlers below write their own refusals in
// English.
constexpr const char *kNoListingChosen = "يرجى تحديد الصنف المطلوب شراؤه";
constexpr const char *kBadQuantity = "الكمية المطلوبة غير صحيحة، يرجى إدخال عدد صحيح أكبر من صفر";
constexpr const char *kNoAddress = "يرجى إدخال عنوان الاستلام / التوصيل";
constexpr const char *kBadPhone = "رقم هاتف المستلم غير صحيح، يجب أن يتكون من 9 أرقام ويبدأ بالرقم 7";
constexpr const char *kUnknownStatus = "حالة الطلب المطلوبة غير معروفة";

// A JSON text, or nothing when absent or null; another type is refused.
std::optional<std::string> textField(const Json &body, const char *key) {
  // Presence is tested first because indexing a const JSON object with an absent key is undefined.
  if (!body.contains(key) || body[key].is_null())
    return std::nullopt;
  if (!body[key].is_string())
    throw ApiError(400, text::badJson);
  return body[key].get<std::string>();
}

// A whole number of 1 or more given as a JSON integer or as its digits.
std::optional<std::int64_t> positiveNumber(const Json &body, const char *key) {
  // Absent, null, fractional and too small values give the same empty result, so the caller needs
  // just one message. A JSON 2.0 is refused too, since it is stored as a floating-point number.
  if (!body.contains(key))
    return std::nullopt;
  const Json &value = body[key];
  if (value.is_number_integer())
    return value.get<std::int64_t>() >= 1 ? std::optional(value.get<std::int64_t>()) : std::nullopt;
  if (value.is_string())
    return parseId(trimmed(value.get<std::string>()));
  return std::nullopt;
}

// Expires the reservations that are due at the marketplace's time. The four buyer handlers call
// this before they read or change orders, so a lapsed order is seen as expired and its stock
// counts as available again.
void settleReservations(Db &db) {
  Orders(db).releaseExpired(MarketClock(db).now());
}

// Empty when the path part is not a valid id. The callers answer that with the same 404 as an
// unknown order, not with a 400.
std::optional<std::int64_t> orderId(const Call &call) {
  return parseId(call.param("id"));
}

// Body: listing_id, quantity, delivery_address, delivery_phone,
// delivery_recipient_name (the buyer's name when empty), customer_notes.
void buyNow(Call &call) {
  // The session and each field are checked before anything is written, and the first failure
  // decides the message. Conditions that depend on the listing, such as its minimum quantity and
  // stock, are left to Orders::buyNow, which checks them inside its transaction.
  const User buyer = requirePatient(call);
  const Json body = call.jsonObject();

  const auto listingId = positiveNumber(body, "listing_id");
  if (!listingId)
    throw ApiError(400, kNoListingChosen);
  const auto quantity = positiveNumber(body, "quantity");
  if (!quantity)
    throw ApiError(400, kBadQuantity);
  // Trimming comes before the empty test, so an address of spaces alone is refused.
  const std::string address = trimmed(textField(body, "delivery_address").value_or(""));
  if (address.empty())
    throw ApiError(400, kNoAddress);
  // The check runs on the normalized number, and that same form is stored with the order.
  const std::string phone = normalizePhone(textField(body, "delivery_phone").value_or(""));
  if (!isLocalMobile(phone))
    throw ApiError(400, kBadPhone);
  const std::string recipient = trimmed(textField(body, "delivery_recipient_name").value_or(""));

  Purchase purchase;
  purchase.buyerId = buyer.id;
  purchase.listingId = *listingId;
  purchase.quantity = *quantity;
  purchase.deliveryAddress = address;
  purchase.deliveryPhone = phone;
  purchase.recipientName = recipient.empty() ? buyer.fullName() : recipient;
  purchase.notes = trimmed(textField(body, "customer_notes").value_or(""));

  Db &db = call.services.db;
  // Lapsed reservations must be returned first, otherwise this purchase could be refused for stock
  // that another order no longer has a right to.
  settleReservations(db);
  Orders orders(db);
  const std::int64_t id = orders.buyNow(purchase, MarketClock(db).now());
  // The order is read back so that the answer has the same shape as the other order routes,
  // including the generated order number.
  call.ok(orders.find(id).value(), "تم حجز المخزون وإصدار الفاتورة بنجاح", 201);
}

// Query: "status", one order status; without it, every order.
void myOrders(Call &call) {
  const User buyer = requirePatient(call);
  std::optional<std::string> status;
  // A blank status counts as no filter.
  if (const auto wanted = call.query("status"); wanted && !trimmed(*wanted).empty()) {
    status = trimmed(*wanted);
    // A misspelt status is refused, since an empty list would look like a patient without such
    // orders.
    if (!Orders::isStatus(*status))
      throw ApiError(400, kUnknownStatus);
  }
  // Settling precedes the query because the filter works on the stored status: an order that has
  // just lapsed must appear under "expired" and not under "pending_payment".
  settleReservations(call.services.db);
  Json orders = Json::array();
  for (auto &order : Orders(call.services.db).forBuyer(buyer.id, status))
    orders.push_back(std::move(order));
  call.ok(std::move(orders));
}

// Another patient's order is answered as an unknown one.
void getOrder(Call &call) {
  const User buyer = requirePatient(call);
  settleReservations(call.services.db);
  const auto id = orderId(call);
  // The owner is part of the lookup, and a malformed id skips it, so all these cases end in the
  // 404 below.
  const auto order = id ? Orders(call.services.db).findForBuyer(*id, buyer.id) : std::nullopt;
  if (!order)
    throw ApiError(404, text::noSuchOrder);
  call.ok(*order);
}

// No body.
void cancelOrder(Call &call) {
  const User buyer = requirePatient(call);
  // An order whose time has run out is expired here first, so cancel then refuses it with the
  // message about the lapsed reservation.
  settleReservations(call.services.db);
  const auto id = orderId(call);
  if (!id)
    throw ApiError(404, text::noSuchOrder);
  call.ok(Orders(call.services.db).cancel(*id, buyer.id), "تم إلغاء الطلب وفك حجز المخزون");
}

// Throws 404 unless the path names an existing order. The admin handlers rely on this when they
// later take the value of find without testing it.
std::int64_t adminOrderId(const Call &call) {
  const auto id = orderId(call);
  if (!id || !Orders(call.services.db).find(*id))
    throw ApiError(404, "no such order");
  return *id;
}

// Admin: {"status"}: any status; "cancelled" and "expired" give held stock
// back. A cancelled or expired order stays so.
void adminSetStatus(Call &call) {
  const Json body = adminBody(call);
  // A missing or non-string status becomes an empty text, which isStatus then refuses, so
  // {"status": 5} gets the 400 below.
  const std::string status = body.value("status", Json()).is_string() ? body["status"].get<std::string>() : "";
  if (!Orders::isStatus(status))
    throw ApiError(400, "\"status\" must be an order status");
  const std::int64_t id = adminOrderId(call);
  Orders orders(call.services.db);
  const std::string current = orders.find(id).value()["status"].get<std::string>();
  // The stock of a closed order has been given back and setStatus does not take it again, so
  // reopening one would leave it without its goods. Repeating the current status is allowed and
  // moves no stock.
  if ((current == "cancelled" || current == "expired") && status != current)
    throw ApiError(409, "a cancelled or expired order does not move on");
  orders.setStatus(id, status);
  call.ok(orders.find(id).value());
}

// Admin: {"driver_name", "driver_phone", "manifest_number"?, "is_cash_on_delivery"?,
// "cod_amount_to_collect"?, "delivery_notes"?}: the order's courier.
void adminSetManifest(Call &call) {
  const Json body = adminBody(call);
  // Optional texts are read leniently here: a missing field or one of another type becomes empty
  // instead of an error.
  const auto field = [&](const char *key) {
    return body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
  };
  const std::int64_t id = adminOrderId(call);
  Manifest manifest;
  // Without a number, one is derived from the order id: order 12 gets "MAN-70012". Repeating the
  // call without a number therefore produces the same one.
  manifest.manifestNumber = field("manifest_number").empty() ? "MAN-" + std::to_string(70000 + id)
                                                             : field("manifest_number");
  manifest.driverName = field("driver_name");
  manifest.driverPhone = field("driver_phone");
  // The type test also covers a missing key, and it must stay on the left of &&, because the
  // indexing on the right needs the key to exist.
  manifest.cashOnDelivery = body.value("is_cash_on_delivery", Json()).is_boolean() && body["is_cash_on_delivery"];
  manifest.codAmount = body.value("cod_amount_to_collect", Json()).is_number()
                           ? body["cod_amount_to_collect"].get<double>()
                           : 0.0;
  manifest.notes = field("delivery_notes");
  Orders orders(call.services.db);
  // Only the manifest is written. The order's status does not follow it and is moved separately
  // through adminSetStatus.
  orders.setManifest(id, manifest, MarketClock(call.services.db).now());
  call.ok(orders.find(id).value());
}

// Both values are read from the database, so after a change the answer shows what was stored and
// not what was sent.
Json clockJson(Db &db) {
  MarketClock clock(db);
  return Json{{"now", MarketClock::isoTime(clock.now())}, {"offset_seconds", clock.offsetSeconds()}};
}

// Admin: {"offset_seconds": N} runs the marketplace's clock N seconds ahead
// of the system's (negative: behind); {} puts it back.
void adminSetClock(Call &call) {
  const Json body = adminBody(call);
  const Json offset = body.value("offset_seconds", Json(0));
  // 315360000 seconds, counting 365 days a year. The limit applies in both directions.
  constexpr std::int64_t tenYears = 10LL * 365 * 24 * 3600;
  // The type is tested before the value is read, so a text or a fraction such as 1.5 ends in this
  // 400. An absent field has already become 0 above, which resets the clock.
  if (!offset.is_number_integer() || offset.get<std::int64_t>() < -tenYears || offset.get<std::int64_t>() > tenYears)
    throw ApiError(400, "\"offset_seconds\" must be a whole number within ten years");
  MarketClock(call.services.db).setOffsetSeconds(offset.get<std::int64_t>());
  call.ok(clockJson(call.services.db));
}

void adminGetClock(Call &call) {
  call.ok(clockJson(call.services.db));
}

}  // namespace

// The handlers above have internal linkage, so a new one is reachable only once it is added here.
// Buyer paths end in a slash and admin paths do not.
void marketplace::orderRoutes(Router &api, Router &admin) {
  api.add("POST", "/commerce/api/checkout/buy-now/", buyNow);
  api.add("GET", "/commerce/api/my-orders/", myOrders);
  api.add("GET", "/commerce/api/orders/{id}/", getOrder);
  api.add("POST", "/commerce/api/orders/{id}/cancel/", cancelOrder);

  admin.add("POST", "/__admin/marketplace/orders/{id}/status", adminSetStatus);
  admin.add("POST", "/__admin/marketplace/orders/{id}/manifest", adminSetManifest);
  admin.add("POST", "/__admin/marketplace/clock", adminSetClock);
  admin.add("GET", "/__admin/marketplace/clock", adminGetClock);
}

}  // namespace qelora::sandbox
