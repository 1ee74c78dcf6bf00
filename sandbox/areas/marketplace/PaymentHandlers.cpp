// The stores' payment accounts and the buyer's proof that an order was paid.
#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "MarketClock.h"
#include "MarketplaceArea.h"
#include "Orders.h"
#include "StoreAccounts.h"
#include "areas/auth/Session.h"
#include "core/Call.h"
#include "core/Crypto.h"
#include "core/Db.h"
#include "core/MediaStore.h"
#include "core/Router.h"
#include "core/Services.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

constexpr std::size_t kMaxReceiptBytes = 5 * 1024 * 1024;

constexpr const char *kNoSuchStore = "المتجر غير موجود";
constexpr const char *kNoAccount = "يرجى اختيار الحساب الذي تم التحويل إليه";
constexpr const char *kNoReference = "يرجى إدخال رقم الحوالة أو رقم الإشعار البنكي";
constexpr const char *kBadAmount = "المبلغ المودع غير صحيح";
constexpr const char *kNoReceipt = "يرجى إرفاق صورة السند أو الإشعار";
constexpr const char *kReceiptType = "صيغة السند غير مدعومة، يرجى إرفاق صورة JPG أو PNG أو ملف PDF";
constexpr const char *kReceiptTooLarge = "حجم ملف السند كبير جداً، الحد الأقصى 5 ميجابايت";
constexpr const char *kReceiptContent = "محتوى ملف السند لا يطابق صيغته";

std::string lowerExtension(const std::string &fileName) {
  const auto dot = fileName.rfind('.');
  if (dot == std::string::npos)
    return {};
  std::string ext = fileName.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext;
}

// The receipt's extension after checking its name, size and first bytes.
std::string checkReceipt(const std::string &fileName, const std::string &content) {
  const std::string ext = lowerExtension(fileName);
  if (ext != "pdf" && ext != "png" && ext != "jpg" && ext != "jpeg")
    throw ApiError(400, kReceiptType);
  if (content.empty())
    throw ApiError(400, kNoReceipt);
  if (content.size() > kMaxReceiptBytes)
    throw ApiError(400, kReceiptTooLarge);
  const bool looksRight = ext == "pdf"   ? content.starts_with("%PDF-")
                          : ext == "png" ? content.starts_with("\x89PNG\r\n\x1a\n")
                                         : content.starts_with("\xff\xd8\xff");
  if (!looksRight)
    throw ApiError(400, kReceiptContent);
  return ext;
}

// A decimal amount written with digits and at most one point; nothing otherwise.
std::optional<double> parseAmount(const std::string &text) {
  if (text.empty() || text.size() > 32)
    return std::nullopt;
  int points = 0;
  for (const char c : text) {
    if (c == '.')
      ++points;
    else if (!std::isdigit(static_cast<unsigned char>(c)))
      return std::nullopt;
  }
  if (points > 1 || text == ".")
    return std::nullopt;
  return std::strtod(text.c_str(), nullptr);
}

// Public: a store's accounts by its slug. A key that is no store's slug may
// be an order's id (an order without a store slug): then the signed-in
// buyer's own order names the store, and anyone else gets no accounts.
void storeAccounts(Call &call) {
  Db &db = call.services.db;
  StoreAccounts accounts(db);
  const std::string key = call.param("key");
  if (const auto store = accounts.storeBySlug(key)) {
    call.ok(accounts.forStore(*store));
    return;
  }
  if (const auto orderId = parseId(key)) {
    Json list = Json::array();
    if (const auto buyer = optionalPatient(call))
      if (const auto order = db.queryOne("SELECT store_id FROM market_orders WHERE id = ? AND buyer_id = ?",
                                         {*orderId, buyer->id}))
        list = accounts.forStore(order->at("store_id").get<std::int64_t>());
    call.ok(std::move(list));
    return;
  }
  throw ApiError(404, kNoSuchStore);
}

// Multipart form: destination_account_id, transaction_reference,
// sender_full_name, sender_phone, deposited_amount and the file part
// receipt_image. Only the buyer's own order awaiting payment; the account
// must be its store's and the amount its grand total. The receipt is kept
// under /media/payment-proofs/ with a new random name.
void submitProof(Call &call) {
  const User buyer = requirePatient(call);
  const FormFields form(call);
  Db &db = call.services.db;
  Orders(db).releaseExpired(MarketClock(db).now());

  ProofSubmission proof;
  proof.buyerId = buyer.id;
  const auto orderId = parseId(call.param("id"));
  if (!orderId || !Orders(db).findForBuyer(*orderId, buyer.id))
    throw ApiError(404, text::noSuchOrder);
  proof.orderId = *orderId;
  if (!Orders::isAwaitingPayment(Orders(db).find(*orderId).value()["status"].get<std::string>()))
    throw ApiError(409, "لا يمكن رفع سند لهذا الطلب، فهو ليس بانتظار السداد");

  const auto account = parseId(trimmed(form.text("destination_account_id").value_or("")));
  if (!account)
    throw ApiError(400, kNoAccount);
  proof.accountId = *account;
  proof.transactionReference = trimmed(form.text("transaction_reference").value_or(""));
  if (proof.transactionReference.empty())
    throw ApiError(400, kNoReference);
  proof.senderFullName = trimmed(form.text("sender_full_name").value_or(""));
  proof.senderPhone = trimmed(form.text("sender_phone").value_or(""));
  const auto amount = parseAmount(trimmed(form.text("deposited_amount").value_or("")));
  if (!amount)
    throw ApiError(400, kBadAmount);
  proof.depositedAmount = *amount;

  const auto file = call.request.files.find("receipt_image");
  if (file == call.request.files.end() || file->second.filename.empty())
    throw ApiError(400, kNoReceipt);
  const std::string ext = checkReceipt(file->second.filename, file->second.content);

  auto &s = call.services;
  proof.receiptUrl = s.media.saveAs("payment-proofs", crypto::randomHex(16) + "." + ext, file->second.content);
  try {
    StoreAccounts(db).submitProof(proof, MarketClock(db).now());
  } catch (...) {
    s.media.remove(proof.receiptUrl);
    throw;
  }
  call.ok(Orders(db).find(proof.orderId).value(), "تم رفع السند بنجاح وبانتظار تدقيق الكاشير");
}

}  // namespace

void marketplace::paymentRoutes(Router &api, Router &) {
  api.add("GET", "/commerce/api/stores/{key}/accounts/", storeAccounts);
  api.add("POST", "/commerce/api/orders/{id}/submit-proof/", submitProof);
}

}  // namespace qelora::sandbox
