/*
 * Keeps the payment accounts of clinics and the payment notices of appointments, and shapes both
 * as JSON. An appointment may have several notices; the one with the highest id counts as current,
 * and the lookups for status and for the latest id both follow that rule. Adding a notice inserts
 * a row and leaves earlier ones alone, while a decision updates one row by its id. The receipt
 * check works on the name and bytes alone and doesn't touch the database.
 */
#include "AppointmentPayments.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "core/Call.h"
#include "core/Db.h"

namespace qelora::sandbox {
namespace {

// "receipt.PNG" gives "png". Without a dot the result is empty, which checkReceipt() refuses as an
// unsupported type.
std::string lowerExtension(const std::string &fileName) {
  const auto dot = fileName.rfind('.');
  if (dot == std::string::npos)
    return {};
  std::string ext = fileName.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext;
}

// Call it only with an accepted extension: whatever isn't pdf or png is compared with the JPEG
// signature.
bool startsLike(const std::string &ext, const std::string &content) {
  if (ext == "pdf")
    return content.starts_with("%PDF-");
  if (ext == "png")
    return content.starts_with("\x89PNG\r\n\x1a\n");
  return content.starts_with("\xff\xd8\xff");  // jpg, jpeg
}

// Sends the account details but not the clinic key, the active mark or the display order, which
// serve the queries only.
Json methodJson(const DbRow &row) {
  return Json{{"id", row["id"]},
              {"provider", row["provider"]},
              {"provider_display", row["provider_display"]},
              {"bank_name", row["bank_name"]},
              {"account_name", row["account_name"]},
              {"account_number", row["account_number"]},
              {"instructions", row["instructions"]}};
}

}  // namespace

// The last text covers "none", which status() passes when there is no payment, and also any
// unknown value.
std::string AppointmentPayments::statusDisplay(const std::string &status) {
  if (status == "verified")
    return "تم التحقق";
  if (status == "rejected")
    return "مرفوض";
  if (status == "pending")
    return "بانتظار التحقق";
  return "غير مسدد";
}

// "none" is left out on purpose of the check: it describes an appointment without a payment row
// and isn't a status to store.
bool AppointmentPayments::isStatus(const std::string &status) {
  return status == "pending" || status == "verified" || status == "rejected";
}

// There is no separate message for an empty file: it fails the signature check and is refused as
// mismatched content. A receipt of exactly maxReceiptBytes is accepted.
std::string AppointmentPayments::checkReceipt(const std::string &fileName, const std::string &content) {
  const std::string ext = lowerExtension(fileName);
  if (ext != "pdf" && ext != "png" && ext != "jpg" && ext != "jpeg")
    throw ApiError(400, text::paymentReceiptType);
  if (content.size() > maxReceiptBytes)
    throw ApiError(400, text::paymentReceiptTooLarge);
  if (!startsLike(ext, content))
    throw ApiError(400, text::paymentReceiptContent);
  return ext;
}

// Accounts with the same display order are listed by id, which keeps the sequence stable between
// calls.
Json AppointmentPayments::methods(const std::string &clinicKey) {
  Json list = Json::array();
  for (const DbRow &row : m_db.query("SELECT * FROM payment_methods WHERE clinic_key = ? AND is_active = 1 "
                                     "ORDER BY display_order, id",
                                     {clinicKey}))
    list.push_back(methodJson(row));
  return list;
}

std::int64_t AppointmentPayments::addMethod(const std::string &clinicKey, const Json &m, int order) {
  // A key missing from the JSON becomes an empty string, so an account can be added with only some
  // of its details.
  const auto field = [&](const char *key) { return m.value(key, std::string()); };
  return m_db.execute(
      "INSERT INTO payment_methods (clinic_key, provider, provider_display, bank_name, account_name, "
      "account_number, instructions, display_order) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      {clinicKey, field("provider"), field("provider_display"), field("bank_name"), field("account_name"),
       field("account_number"), field("instructions"), std::int64_t{order}});
}

// The clinic is part of the condition, so an id belonging to another clinic gives nothing, as does
// an inactive account.
std::optional<Json> AppointmentPayments::method(const std::string &clinicKey, std::int64_t id) {
  const auto row =
      m_db.queryOne("SELECT * FROM payment_methods WHERE clinic_key = ? AND id = ? AND is_active = 1", {clinicKey, id});
  if (!row)
    return std::nullopt;
  return methodJson(*row);
}

Json AppointmentPayments::status(std::int64_t appointmentId) {
  // Highest id first, so after a rejected notice and a new pending one the reply shows the pending
  // one.
  const auto row = m_db.queryOne(
      "SELECT * FROM appointment_payments WHERE appointment_id = ? ORDER BY id DESC LIMIT 1", {appointmentId});
  // Without a payment the reply has just three keys, so a reader must look at "has_payment" before
  // using "id" or "amount".
  if (!row)
    return Json{{"has_payment", false}, {"status", "none"}, {"status_display", statusDisplay("none")}};
  const std::string status = (*row)["status"].get<std::string>();
  return Json{{"has_payment", true},
              {"id", (*row)["id"]},
              {"status", status},
              {"status_display", statusDisplay(status)},
              {"transaction_reference", (*row)["transaction_reference"]},
              {"rejection_reason", (*row)["rejection_reason"]},
              {"provider", (*row)["provider"]},
              {"amount", (*row)["amount"]},
              {"receipt_image", (*row)["receipt_image"]}};
}

// Picks the row by the same rule as status(), but returns the raw status without building the
// reply, for code that has to decide or update by id.
std::optional<std::pair<std::int64_t, std::string>> AppointmentPayments::latest(std::int64_t appointmentId) {
  const auto row = m_db.queryOne(
      "SELECT id, status FROM appointment_payments WHERE appointment_id = ? ORDER BY id DESC LIMIT 1",
      {appointmentId});
  if (!row)
    return std::nullopt;
  return std::make_pair((*row)["id"].get<std::int64_t>(), (*row)["status"].get<std::string>());
}

// Stores the notice as given; amount, method and receipt aren't checked here. An absent method or
// receipt becomes NULL, and the creation time is kept as whole seconds since the epoch.
std::int64_t AppointmentPayments::add(const PaymentNotice &n, const std::string &status) {
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  return m_db.execute(
      "INSERT INTO appointment_payments (appointment_id, patient_id, method_id, provider, transaction_reference, "
      "amount, receipt_image, status, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {n.appointmentId, n.patientId, n.methodId ? DbValue(*n.methodId) : DbValue(nullptr), n.provider, n.reference,
       n.amount, n.receiptImage ? DbValue(*n.receiptImage) : DbValue(nullptr), status,
       static_cast<std::int64_t>(now)});
}

void AppointmentPayments::setStatus(std::int64_t paymentId, const std::string &status,
                                    const std::optional<std::string> &reason) {
  // The reason is overwritten on each call, so passing none clears an earlier rejection reason. An
  // id that matches no row changes nothing.
  m_db.execute("UPDATE appointment_payments SET status = ?, rejection_reason = ? WHERE id = ?",
               {status, reason ? DbValue(*reason) : DbValue(nullptr), paymentId});
}

}  // namespace qelora::sandbox
