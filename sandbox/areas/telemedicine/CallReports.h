#pragma once

#include <cstddef>
#include <cstdint>

#include "core/Reply.h"

namespace qelora::sandbox {

class Db;

namespace text {
inline constexpr const char *callReportInvalid = "تقرير المكالمة غير مكتمل أو غير صالح";
inline constexpr const char *callReportTooLarge = "تقرير المكالمة أكبر من الحد المسموح (4 كيلوبايت)";
}  // namespace text

// What the doctor's page says it receives from the patient during a call:
// the frames of the patient's video it has shown, whether the patient's audio
// arrives, and the page's own state. The page reports every second while in a
// call and once more when the call ends; only the latest report of an
// appointment is kept, with the call (attempt) it was made in, and a new
// offer forgets it. The admin channel shows it, so that a test driving a real
// browser can read the browser's side of the call.
class CallReports {
public:
  static constexpr std::size_t maxReportBytes = 4 * 1024;
  // Far more frames than a day-long call shows at 60 frames a second.
  static constexpr std::int64_t maxVideoFrames = 100'000'000;

  explicit CallReports(Db &db) : m_db(db) {}

  // {"remote_video_frames", "remote_audio", "state"} with only these keys, or
  // ApiError 400 when a key is missing, of the wrong type or out of range.
  static Json checked(const Json &body);

  // Keeps a checked report as the appointment's latest.
  void store(std::int64_t appointmentId, const Json &report);
  // {"attempt", "remote_video_frames", "remote_audio", "state", "reported_at"
  // (milliseconds since the epoch)}, or null when the page has not reported
  // since the last offer.
  Json latest(std::int64_t appointmentId);
  // Forgets the appointment's report (a new call starts).
  void clear(std::int64_t appointmentId);

private:
  Db &m_db;
};

}  // namespace qelora::sandbox
