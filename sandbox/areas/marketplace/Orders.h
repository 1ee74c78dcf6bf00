#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Db.h"
#include "core/Reply.h"

namespace qelora::sandbox {

class Db;

namespace text {
inline constexpr const char *noSuchOrder = "الطلب غير موجود";
}  // namespace text

// A direct purchase of one listing, as checked by the handler: the buyer, the
// listing and a quantity of at least 1, the trimmed delivery fields.
struct Purchase {
  std::int64_t buyerId = 0;
  std::int64_t listingId = 0;
  std::int64_t quantity = 0;
  std::string deliveryAddress;
  std::string deliveryPhone;
  std::string recipientName;
  std::string notes;
};

// A courier's delivery manifest for an order.
struct Manifest {
  std::string manifestNumber;
  std::string driverName;
  std::string driverPhone;
  bool cashOnDelivery = false;
  double codAmount = 0;
  std::string notes;
};

// The marketplace's orders. A purchase takes its quantity off the listing's
// stock at once and holds it for the buyer while payment is awaited, until
// reservationSeconds have passed; a cancelled or expired order gives the
// stock back. Expiry is applied when orders or listings are read
// (releaseExpired), on the marketplace's clock.
class Orders {
public:
  static constexpr std::int64_t reservationSeconds = 24 * 3600;

  explicit Orders(Db &db) : m_db(db) {}

  static bool isStatus(const std::string &status);
  static std::string statusDisplay(const std::string &status);
  // "draft" and "pending_payment": the buyer may still pay or cancel.
  static bool isAwaitingPayment(const std::string &status);

  // Prices the quantity by the listing's tiers, reserves the stock and
  // creates the order in "pending_payment"; returns its id. Throws ApiError
  // 400 with an Arabic message for an unknown listing, a quantity below the
  // listing's minimum or above its stock; nothing changes then.
  std::int64_t buyNow(const Purchase &purchase, std::int64_t now);

  // Orders awaiting payment whose reservation ran out by `now` become
  // "expired" and give their stock back; returns how many did.
  int releaseExpired(std::int64_t now);

  // The buyer's orders, newest first; with a status, only those in it.
  std::vector<Json> forBuyer(std::int64_t buyerId, const std::optional<std::string> &status = {});
  std::optional<Json> find(std::int64_t id);
  std::optional<Json> findForBuyer(std::int64_t id, std::int64_t buyerId);

  // Cancels the buyer's order while it awaits payment and gives its stock
  // back; returns the order. Throws ApiError: 404 for an unknown order or
  // another buyer's, 400 when its status no longer allows it.
  Json cancel(std::int64_t id, std::int64_t buyerId);

  // Sets any status (admin); "cancelled" and "expired" give held stock back.
  void setStatus(std::int64_t id, const std::string &status);
  // Adds or replaces the order's delivery manifest.
  void setManifest(std::int64_t id, const Manifest &manifest, std::int64_t now);

private:
  void giveStockBack(std::int64_t id);
  Json toJson(const Json &row);
  std::vector<Json> select(const std::string &where, const DbParams &params);

  Db &m_db;
};

}  // namespace qelora::sandbox
