#pragma once

#include <cstddef>
#include <cstdint>

#include "core/Reply.h"

namespace qelora::sandbox {

class Db;

namespace text {
inline constexpr const char *callAppointmentUnknown = "الموعد غير موجود";
inline constexpr const char *callAppointmentCancelled = "لا يمكن إجراء مكالمة فيديو لموعد ملغى";
inline constexpr const char *signalTypeUnknown = "نوع رسالة الاتصال غير معروف";
inline constexpr const char *signalTypeNotAllowed = "لا يمكن لهذا الطرف إرسال هذا النوع من رسائل الاتصال";
inline constexpr const char *signalPayloadInvalid = "محتوى رسالة الاتصال غير مكتمل أو غير صالح";
inline constexpr const char *signalTooLarge = "رسالة الاتصال أكبر من الحد المسموح (64 كيلوبايت)";
inline constexpr const char *signalQueueFull = "تجاوزت المكالمة عدد رسائل الاتصال المعلقة المسموح به، يرجى إعادة بدء المكالمة";
inline constexpr const char *callActionUnknown = "الإجراء المطلوب غير معروف";
inline constexpr const char *callEnded = "تم إنهاء المكالمة";
}  // namespace text

// The two ends of a video visit: the doctor's page starts the call (offer),
// the patient's application answers; both send ICE candidates.
enum class CallSide { Patient, Doctor };

// Passes signalling messages between the two sides of an appointment's video
// visit. A message waits in signal_messages until its recipient asks, and is
// handed out once, in the order posted. A new offer from the doctor starts
// the call again: what either side had not yet fetched belongs to the earlier
// attempt and is dropped (with the page's report of it, CallReports), so a
// reloaded page never meets stale candidates.
class SignalRelay {
public:
  static constexpr std::size_t maxMessageBytes = 64 * 1024;
  // Undelivered messages a session may hold for one recipient.
  static constexpr std::int64_t maxQueued = 500;

  explicit SignalRelay(Db &db) : m_db(db) {}

  // The message in its stored form ({"sdp_type", "payload"} with only the
  // known payload keys), or ApiError 400 when `body` is not a message that
  // `from` may send.
  static Json checked(const Json &body, CallSide from);

  // Queues a checked message for the other side; an offer restarts the call
  // first. ApiError 429 when the recipient's queue is full.
  void post(std::int64_t appointmentId, CallSide from, const Json &message);
  // Every message queued for `recipient`, oldest first, removed as it is handed out.
  Json take(std::int64_t appointmentId, CallSide recipient);

  // {"appointment_id", "state" ("idle", "calling" or "ended"), "ended_by"
  // ("patient", "doctor" or null), "patient_ended", "doctor_ended", "attempt"}.
  Json status(std::int64_t appointmentId);
  // Hangs up: records who did and drops what is still queued either way.
  void end(std::int64_t appointmentId, CallSide by);

  // For the admin channel: {"to_patient": [...], "to_doctor": [...], "session": status,
  // "doctor_report": the page's latest report or null}.
  Json queued(std::int64_t appointmentId);

private:
  Json pending(std::int64_t appointmentId, CallSide recipient);

  Db &m_db;
};

}  // namespace qelora::sandbox
