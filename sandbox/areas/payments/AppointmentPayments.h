#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Reply.h"

namespace qelora::sandbox {

class Db;

namespace text {
inline constexpr const char *paymentAppointmentUnknown = "الموعد غير موجود";
inline constexpr const char *paymentProviderUnknown = "طريقة الدفع غير صالحة";
inline constexpr const char *paymentMethodUnknown = "حساب الدفع المختار غير متاح";
inline constexpr const char *paymentAmountInvalid = "المبلغ المرسل غير صالح";
inline constexpr const char *paymentAmountMismatch = "المبلغ المرسل لا يطابق رسوم الكشف المستحقة لهذا الموعد";
inline constexpr const char *paymentReferenceMissing = "يرجى إدخال رقم الإشعار أو رقم الحوالة";
inline constexpr const char *paymentReceiptMissing = "يرجى إرفاق صورة سند التحويل";
inline constexpr const char *paymentReceiptType = "صيغة السند غير مدعومة، يرجى اختيار صورة JPG أو PNG أو ملف PDF";
inline constexpr const char *paymentReceiptTooLarge = "حجم السند كبير جداً، الحد الأقصى 5 ميغابايت";
inline constexpr const char *paymentReceiptContent = "محتوى السند لا يطابق صيغته";
inline constexpr const char *paymentAlreadyVerified = "تم التحقق من سداد رسوم هذا الموعد مسبقاً";
inline constexpr const char *paymentAppointmentCancelled = "لا يمكن سداد رسوم موعد ملغى";
inline constexpr const char *paymentSubmitted = "تم استلام إشعار السداد وهو بانتظار التحقق";
}  // namespace text

// What a patient sends for a payment, as the store takes it.
struct PaymentNotice {
  std::int64_t appointmentId = 0;
  std::int64_t patientId = 0;
  std::optional<std::int64_t> methodId;
  std::string provider;
  std::string reference;
  double amount = 0;
  std::optional<std::string> receiptImage;  // "/media/..." path
};

// The payment accounts of the clinics and the payment notices of the
// appointments. Method: "id", "provider", "provider_display", "bank_name",
// "account_name", "account_number", "instructions". Status of an
// appointment: "has_payment", "id", "status" (pending, verified, rejected),
// "status_display" (Arabic), "transaction_reference", "rejection_reason",
// "provider", "amount", "receipt_image".
class AppointmentPayments {
public:
  static constexpr std::size_t maxReceiptBytes = 5 * 1024 * 1024;
  // The key of the one clinic of the sandbox.
  static constexpr const char *defaultClinic = "default";

  explicit AppointmentPayments(Db &db) : m_db(db) {}

  static std::string statusDisplay(const std::string &status);
  static bool isStatus(const std::string &status);
  // The receipt's extension (jpg, jpeg, png or pdf) when its name and its
  // first bytes agree; throws ApiError 400 with the Arabic refusal otherwise.
  static std::string checkReceipt(const std::string &fileName, const std::string &content);

  // The clinic's active accounts in display order (an unknown clinic: none).
  Json methods(const std::string &clinicKey);
  std::int64_t addMethod(const std::string &clinicKey, const Json &method, int order);
  // The clinic's active account with this id.
  std::optional<Json> method(const std::string &clinicKey, std::int64_t id);

  // The appointment's newest payment as the API sends it ({"has_payment": false, ...} without one).
  Json status(std::int64_t appointmentId);
  // The newest payment's id and status, if any.
  std::optional<std::pair<std::int64_t, std::string>> latest(std::int64_t appointmentId);
  std::int64_t add(const PaymentNotice &notice, const std::string &status = "pending");
  void setStatus(std::int64_t paymentId, const std::string &status, const std::optional<std::string> &reason);

private:
  Db &m_db;
};

}  // namespace qelora::sandbox
