// The consultation fee of the patient's appointments.
//   GET  /api/clinics/{clinicId}/payment-methods/            the clinic's active accounts (anyone; an unknown clinic has none)
//   GET  /api/appointments/{id}/payment-status/              the own appointment's newest payment
//   POST /api/appointments/{id}/submit-payment/              a payment notice (multipart); 201 with the new state
//   POST /__admin/payments/{appointment id}/status           {"status", "reason"?}: the hospital's decision
#include <httplib.h>

#include <cmath>
#include <cstdlib>

#include "AppointmentPayments.h"
#include "PaymentsArea.h"
#include "areas/appointments/Appointments.h"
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

// The clinic id goes on as plain text, not through parseId, and no sign-in is asked for.
void listMethods(Call &call) {
  call.ok(AppointmentPayments(call.services.db).methods(call.param("clinicId")));
}

// The signed-in patient's own appointment; another patient's or an unknown
// one: 404.
Json ownAppointment(Call &call, const User &patient) {
  // An id that does not parse skips the lookup and ends in the same 404, so the reply does not
  // tell a malformed id, an unknown appointment and another patient's appointment apart.
  const auto id = parseId(call.param("id"));
  const auto appointment = id ? Appointments(call.services.db).findForPatient(*id, patient.id) : std::nullopt;
  if (!appointment)
    throw ApiError(404, text::paymentAppointmentUnknown);
  return *appointment;
}

void paymentStatus(Call &call) {
  const User patient = requirePatient(call);
  const Json appointment = ownAppointment(call, patient);
  call.ok(AppointmentPayments(call.services.db).status(appointment["id"].get<std::int64_t>()));
}

// A decimal written in full ("5000", "5000.0", "5000.50"); nothing otherwise.
std::optional<double> parseAmount(const std::string &text) {
  const std::string t = trimmed(text);
  // Without this test an empty text would count as 0: strtod consumes nothing, and the end it
  // reports equals the start plus a size of 0.
  if (t.empty())
    return std::nullopt;
  char *end = nullptr;
  const double value = std::strtod(t.c_str(), &end);
  // strtod stops at the first character it cannot use, so "5,000" ends after the 5 and is refused
  // because text is left over. It also accepts "inf" and "nan" and turns an overflow such as
  // "1e999" into infinity, which isfinite refuses.
  if (end != t.c_str() + t.size() || !std::isfinite(value) || value < 0)
    return std::nullopt;
  return value;
}

// Multipart form: "provider_type", "transaction_reference", "amount",
// "payment_method_id" (optional), "sender_name", "sender_phone" and the file
// "receipt_image" (required for a transfer). The amount must be the
// appointment's fee; the client's word for it is never taken.
void submitPayment(Call &call) {
  const User patient = requirePatient(call);
  const Json appointment = ownAppointment(call, patient);
  const std::int64_t appointmentId = appointment["id"].get<std::int64_t>();
  Db &db = call.services.db;
  AppointmentPayments payments(db);

  if (appointment["status"] == "cancelled")
    throw ApiError(400, text::paymentAppointmentCancelled);
  // Only the newest notice decides: after a pending or a rejected one the patient may send
  // another.
  if (const auto latest = payments.latest(appointmentId); latest && latest->second == "verified")
    throw ApiError(400, text::paymentAlreadyVerified);

  const FormFields form(call);
  PaymentNotice notice;
  notice.appointmentId = appointmentId;
  notice.patientId = patient.id;
  notice.provider = trimmed(form.text("provider_type").value_or(""));
  // The cash desk loosens three rules below: the provider need not be among the clinic's accounts
  // when no account id is sent, and neither a reference nor a receipt is required.
  const bool cashDesk = notice.provider == "cash_desk";

  const std::string methodText = trimmed(form.text("payment_method_id").value_or(""));
  if (!methodText.empty()) {
    const auto methodId = parseId(methodText);
    const auto method = methodId ? payments.method(AppointmentPayments::defaultClinic, *methodId) : std::nullopt;
    // The chosen account must belong to the provider named in the form; "kuraimi_bank" with the id
    // of a wallet's account is refused, as is an id that does not parse.
    if (!method || (*method)["provider"] != notice.provider)
      throw ApiError(400, text::paymentMethodUnknown);
    notice.methodId = methodId;
  } else if (!cashDesk) {
    // With no account chosen, the provider must at least match one of the accounts that
    // listMethods would show for the default clinic.
    bool known = false;
    for (const Json &method : payments.methods(AppointmentPayments::defaultClinic))
      known = known || method["provider"] == notice.provider;
    if (!known)
      throw ApiError(400, text::paymentProviderUnknown);
  }

  const auto amount = parseAmount(form.text("amount").value_or(""));
  if (!amount)
    throw ApiError(400, text::paymentAmountInvalid);
  // A fee that is not a number, such as null, counts as 0, so such an appointment accepts only an
  // amount below 0.005.
  const double fee = appointment["fees_collected"].is_number() ? appointment["fees_collected"].get<double>() : 0.0;
  // Half a hundredth of tolerance absorbs the rounding of doubles: for a fee of 5000, 5000.004
  // passes and 5000.01 does not. The fee itself is stored, so the tolerated difference is not
  // kept.
  if (std::fabs(*amount - fee) >= 0.005)
    throw ApiError(400, text::paymentAmountMismatch);
  notice.amount = fee;

  notice.reference = trimmed(form.text("transaction_reference").value_or(""));
  if (!cashDesk && notice.reference.empty())
    throw ApiError(400, text::paymentReferenceMissing);
  // The reference column is NOT NULL, so a cash notice without a reference gets a fixed text; a
  // reference that the patient did send is kept.
  if (cashDesk && notice.reference.empty())
    notice.reference = "CASH-ON-ARRIVAL";

  const auto file = call.request.files.find("receipt_image");
  // A part with an empty file name counts as not sent, because browsers send one for a file input
  // that was left empty.
  const bool hasFile = file != call.request.files.end() && !file->second.filename.empty();
  if (!cashDesk && !hasFile)
    throw ApiError(400, text::paymentReceiptMissing);

  auto &s = call.services;
  // The receipt is written last, after the checks above, so a notice they refuse leaves no file
  // behind. A receipt sent with a cash notice is stored too. The random name keeps the client's
  // own file name out of the path.
  if (hasFile) {
    const std::string ext = AppointmentPayments::checkReceipt(file->second.filename, file->second.content);
    notice.receiptImage = s.media.saveAs("payments", crypto::randomHex(16) + "." + ext, file->second.content);
  }
  // A rollback of the database cannot undo the file written above, so any failure from here on
  // removes it and then passes the same exception on.
  try {
    const Json state = db.transaction([&] {
      AppointmentPayments(db).add(notice);
      return AppointmentPayments(db).status(appointmentId);
    });
    call.ok(state, text::paymentSubmitted, 201);
  } catch (...) {
    if (notice.receiptImage)
      s.media.remove(*notice.receiptImage);
    throw;
  }
}

// Admin: {"status": "pending" | "verified" | "rejected", "reason"?} for the
// appointment's newest payment; the reason is kept for a rejection only.
void adminSetStatus(Call &call) {
  const Json body = adminBody(call);
  // A missing or non-string status becomes an empty text here, so the conversion to a string
  // cannot throw.
  const std::string status = body.value("status", Json()).is_string() ? body["status"].get<std::string>() : "";
  if (!AppointmentPayments::isStatus(status))
    throw ApiError(400, "\"status\" must be pending, verified or rejected");
  std::optional<std::string> reason;
  if (status == "rejected" && body.contains("reason") && body["reason"].is_string())
    reason = body["reason"].get<std::string>();
  const auto id = parseId(call.param("id"));
  AppointmentPayments payments(call.services.db);
  // The path carries the appointment's id, not the payment's. latest gives the payment's own id
  // first, which setStatus needs, and its status second.
  const auto latest = id ? payments.latest(*id) : std::nullopt;
  if (!latest)
    throw ApiError(404, "no payment for this appointment");
  payments.setStatus(latest->first, status, reason);
  call.ok(payments.status(*id));
}

}  // namespace

// The names in braces are the keys that the handlers read with call.param, so a renamed
// placeholder needs the same change in its handler.
void payments::routes(Router &api, Router &admin) {
  api.add("GET", "/api/clinics/{clinicId}/payment-methods/", listMethods);
  api.add("GET", "/api/appointments/{id}/payment-status/", paymentStatus);
  api.add("POST", "/api/appointments/{id}/submit-payment/", submitPayment);
  admin.add("POST", "/__admin/payments/{id}/status", adminSetStatus);
}

}  // namespace qelora::sandbox
