/*
 * Looks up where a store can be paid and records a buyer's claim to have paid an order. A slug
 * leads to a store id, and that id to the JSON list of accounts from which the buyer picks one.
 * The proof then comes back with that account's id and is checked against the order, its store and
 * its total in one transaction, which also moves the order out of the awaiting state.
 */
#include "StoreAccounts.h"

#include <cmath>

#include "Catalogue.h"
#include "Orders.h"
#include "core/Call.h"

namespace qelora::sandbox {

std::optional<std::int64_t> StoreAccounts::storeBySlug(const std::string &slug) {
  const auto row = m_db.queryOne("SELECT id FROM market_stores WHERE slug = ?", {slug});
  if (!row)
    return std::nullopt;
  return row->at("id").get<std::int64_t>();
}

// A store without accounts, or an unknown id, gives an empty array rather than an error. The
// currency's display text is the same constant for every account, whatever its supported_currency.
Json StoreAccounts::forStore(std::int64_t storeId) {
  Json accounts = Json::array();
  for (const auto &row : m_db.query(
           "SELECT id, channel_type, channel_type_display, account_title, account_number, bank_or_exchange_name, "
           "deposit_instructions_ar, qr_code_url, supported_currency FROM market_store_accounts "
           "WHERE store_id = ? ORDER BY position, id",
           {storeId}))
    accounts.push_back(Json{{"id", row["id"]},
                            {"channel_type", row["channel_type"]},
                            {"channel_type_display", row["channel_type_display"]},
                            {"account_title", row["account_title"]},
                            {"account_number", row["account_number"]},
                            {"bank_or_exchange_name", row["bank_or_exchange_name"]},
                            {"deposit_instructions_ar", row["deposit_instructions_ar"]},
                            {"qr_code_url", row["qr_code_url"]},
                            {"supported_currency", row["supported_currency"]},
                            {"currency_display", text::currencyYer}});
  return accounts;
}

// The order's state is checked here even though the handler has looked at it before, so that the
// check and the writes belong to one transaction. An ApiError thrown inside leaves the order and
// its proofs as they were.
void StoreAccounts::submitProof(const ProofSubmission &proof, std::int64_t now) {
  m_db.transaction([&] {
    const auto order = m_db.queryOne("SELECT id, store_id, status, grand_total FROM market_orders "
                                     "WHERE id = ? AND buyer_id = ?",
                                     {proof.orderId, proof.buyerId});
    if (!order)
      throw ApiError(404, text::noSuchOrder);
    if (!Orders::isAwaitingPayment(order->at("status").get<std::string>()))
      throw ApiError(409, "لا يمكن رفع سند لهذا الطلب، فهو ليس بانتظار السداد");
    // Matching the store as well as the id means another store's account is not found. The
    // channel's names are copied into the proof, so it keeps them if the account is edited later.
    const auto account = m_db.queryOne(
        "SELECT channel_type, channel_type_display FROM market_store_accounts WHERE id = ? AND store_id = ?",
        {proof.accountId, order->at("store_id").get<std::int64_t>()});
    if (!account)
      throw ApiError(400, "الحساب المختار لا يتبع متجر هذا الطلب، يرجى اختيار أحد حسابات البائع");
    // The amount is the order's, never the client's: a proof for another
    // amount is refused rather than corrected.
    const double total = order->at("grand_total").get<double>();
    // Amounts are doubles, so they are compared within half a hundredth: for a total of 1500, a
    // deposit of 1499.996 passes and is stored as 1500, while 1499.99 is refused.
    if (std::fabs(proof.depositedAmount - total) >= 0.005)
      throw ApiError(400, "المبلغ المودع لا يطابق إجمالي الطلب");
    m_db.execute(
        "INSERT INTO market_payment_proofs (order_id, channel_type, channel_type_display, transaction_reference, "
        "sender_full_name, sender_phone, deposited_amount, receipt_image_url, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {proof.orderId, account->at("channel_type").get<std::string>(),
         account->at("channel_type_display").get<std::string>(), proof.transactionReference,
         proof.senderFullName, proof.senderPhone, total, proof.receiptUrl, now});
    // Once the status has changed the order no longer awaits payment, so a second proof for it
    // ends in the 409 above.
    m_db.execute("UPDATE market_orders SET status = 'payment_submitted' WHERE id = ?", {proof.orderId});
  });
}

}  // namespace qelora::sandbox
