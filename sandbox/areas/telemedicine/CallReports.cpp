/*
 * Checks the call reports of the doctor's page, keeps the latest one per appointment in the
 * database and reads it back as JSON. A body has to pass through checked before store, which
 * converts the fields without testing them. store marks the report with the attempt number from
 * telemedicine_sessions, which SignalRelay raises with each offer, so a reader can tell which call
 * it describes. SignalRelay::queued shows the result of latest.
 */
#include "CallReports.h"

#include <array>
#include <chrono>
#include <string_view>

#include "core/Call.h"
#include "core/Dates.h"
#include "core/Db.h"

namespace qelora::sandbox {
namespace {

// The states of the doctor's page (window.qeloraDoctor.state).
constexpr std::array<std::string_view, 9> kPageStates = {
    "signed-out", "idle", "starting", "waiting", "connecting", "connected", "ended", "patient-ended", "failed"};

// The type is tested first because get_ref throws on a value that is not a string. The match is
// exact, so "Idle" is refused.
bool knownState(const Json &value) {
  if (!value.is_string())
    return false;
  const auto &state = value.get_ref<const std::string &>();
  for (std::string_view known : kPageStates)
    if (state == known)
      return true;
  return false;
}

}  // namespace

Json CallReports::checked(const Json &body) {
  if (!body.is_object())
    throw ApiError(400, text::badJson);
  // A whole number (5.0 is not); an unsigned one past the signed range reads
  // as negative and is refused with the rest.
  const bool framesOk = body.contains("remote_video_frames") && body["remote_video_frames"].is_number_integer() &&
                        body["remote_video_frames"].get<std::int64_t>() >= 0 &&
                        body["remote_video_frames"].get<std::int64_t>() <= maxVideoFrames;
  const bool audioOk = body.contains("remote_audio") && body["remote_audio"].is_boolean();
  const bool stateOk = body.contains("state") && knownState(body["state"]);
  if (!framesOk || !audioOk || !stateOk)
    throw ApiError(400, text::callReportInvalid);
  // The reply is built anew from the three known keys, so anything else the page sent is dropped.
  return {{"remote_video_frames", body["remote_video_frames"].get<std::int64_t>()},
          {"remote_audio", body["remote_audio"].get<bool>()},
          {"state", body["state"]}};
}

void CallReports::store(std::int64_t appointmentId, const Json &report) {
  // One transaction covers reading the attempt and writing the report, so a new offer cannot
  // change the attempt between the two.
  m_db.transaction([&] {
    const auto session =
        m_db.queryOne("SELECT attempt FROM telemedicine_sessions WHERE appointment_id = ?", {appointmentId});
    // A report for an appointment without a session row is still kept, under attempt 0.
    const std::int64_t attempt = session ? session->at("attempt").get<std::int64_t>() : 0;
    // The last report wins even if its count is lower: 20 frames after 300 stores 20.
    m_db.execute(
        "INSERT INTO doctor_call_reports (appointment_id, attempt, remote_video_frames, remote_audio, state, "
        "reported_at) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT(appointment_id) DO UPDATE SET attempt = excluded.attempt, "
        "remote_video_frames = excluded.remote_video_frames, remote_audio = excluded.remote_audio, "
        "state = excluded.state, reported_at = excluded.reported_at",
        {appointmentId, attempt, report["remote_video_frames"].get<std::int64_t>(),
         std::int64_t(report["remote_audio"].get<bool>() ? 1 : 0), report["state"].get<std::string>(), nowMillis()});
  });
}

Json CallReports::latest(std::int64_t appointmentId) {
  const auto row = m_db.queryOne(
      "SELECT attempt, remote_video_frames, remote_audio, state, reported_at FROM doctor_call_reports "
      "WHERE appointment_id = ?",
      {appointmentId});
  if (!row)
    return nullptr;
  // The audio flag is stored as 0 or 1 and becomes a boolean again here, the type that checked
  // accepts.
  return {{"attempt", row->at("attempt")},
          {"remote_video_frames", row->at("remote_video_frames")},
          {"remote_audio", row->at("remote_audio").get<std::int64_t>() != 0},
          {"state", row->at("state")},
          {"reported_at", row->at("reported_at")}};
}

// SignalRelay::post deletes the same row with its own statement, inside the transaction of an
// offer.
void CallReports::clear(std::int64_t appointmentId) {
  m_db.execute("DELETE FROM doctor_call_reports WHERE appointment_id = ?", {appointmentId});
}

}  // namespace qelora::sandbox
