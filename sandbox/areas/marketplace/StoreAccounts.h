#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Db.h"
#include "core/Reply.h"

namespace qelora::sandbox {

// A buyer's proof that an order was paid into one of its store's accounts,
// as checked by the handler (fields trimmed, the receipt stored).
struct ProofSubmission {
  std::int64_t orderId = 0;
  std::int64_t buyerId = 0;
  std::int64_t accountId = 0;
  std::string transactionReference;
  std::string senderFullName;
  std::string senderPhone;
  double depositedAmount = 0;
  std::string receiptUrl;  // "/media/..."
};

// The stores' payment accounts and the payment proofs sent against them.
class StoreAccounts {
public:
  explicit StoreAccounts(Db &db) : m_db(db) {}

  // The store's id for a slug; nothing for an unknown one.
  std::optional<std::int64_t> storeBySlug(const std::string &slug);
  // The store's accounts in their order, as the API gives them.
  Json forStore(std::int64_t storeId);

  // Checks the proof against the order and records it; the order moves to
  // "payment_submitted". Throws ApiError with an Arabic message: 404 for an
  // unknown order or another buyer's, 409 for an order no longer awaiting
  // payment, 400 for an account that is not its store's or an amount that
  // is not the order's grand total. Nothing changes then.
  void submitProof(const ProofSubmission &proof, std::int64_t now);

private:
  Db &m_db;
};

namespace marketplace {
// The demo stores' accounts (StoreAccountsSeed.cpp): a bank, an exchange
// office and a wallet for most stores, none for one of them.
void seedStoreAccounts(Db &db);
}  // namespace marketplace

}  // namespace qelora::sandbox
