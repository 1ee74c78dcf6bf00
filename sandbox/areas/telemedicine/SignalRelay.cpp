/*
 * Passes call-setup messages between doctor and patient through the database, where one side posts
 * and the other takes. A message goes through checked first, because post reads its type without
 * testing it. telemedicine_sessions holds the attempt number and who ended the call, and
 * signal_messages holds a queue for each recipient. An offer begins a new attempt with empty
 * queues, end closes it, and status derives the call's state from the session row alone.
 */
#include "SignalRelay.h"

#include "CallReports.h"

#include <chrono>

#include "core/Call.h"
#include "core/Dates.h"
#include "core/Db.h"

namespace qelora::sandbox {
namespace {

// These names are stored as recipient and ended_by, and status compares against them, so a changed
// name would no longer match existing rows.
std::string sideName(CallSide side) {
  return side == CallSide::Patient ? "patient" : "doctor";
}

CallSide otherSide(CallSide side) {
  return side == CallSide::Patient ? CallSide::Doctor : CallSide::Patient;
}

bool isText(const Json &object, const char *key) {
  return object.contains(key) && object[key].is_string();
}

}  // namespace

Json SignalRelay::checked(const Json &body, CallSide from) {
  if (!body.is_object())
    throw ApiError(400, text::badJson);
  if (!isText(body, "sdp_type"))
    throw ApiError(400, text::signalTypeUnknown);
  const std::string type = body["sdp_type"].get<std::string>();
  if (type != "offer" && type != "answer" && type != "ice_candidate")
    throw ApiError(400, text::signalTypeUnknown);
  // The doctor's page makes the offer and the patient's application answers it.
  if ((type == "offer" && from == CallSide::Patient) || (type == "answer" && from == CallSide::Doctor))
    throw ApiError(400, text::signalTypeNotAllowed);
  if (!body.contains("payload") || !body["payload"].is_object())
    throw ApiError(400, text::signalPayloadInvalid);
  const Json &payload = body["payload"];

  // The message is rebuilt from the known fields, so extra keys from the sender do not reach the
  // other side.
  Json stored = {{"sdp_type", type}};
  if (type == "ice_candidate") {
    // An empty candidate is the end-of-candidates mark, which is passed on.
    const bool ok = isText(payload, "candidate") && isText(payload, "sdpMid") && payload.contains("sdpMLineIndex") &&
                    payload["sdpMLineIndex"].is_number_integer() && payload["sdpMLineIndex"].get<std::int64_t>() >= 0;
    if (!ok)
      throw ApiError(400, text::signalPayloadInvalid);
    stored["payload"] = {{"candidate", payload["candidate"]},
                         {"sdpMid", payload["sdpMid"]},
                         {"sdpMLineIndex", payload["sdpMLineIndex"].get<std::int64_t>()}};
  } else {
    // The description's own type must repeat sdp_type: an "offer" whose payload says "answer" is
    // refused. Unlike a candidate, the sdp text may not be empty.
    const bool ok = isText(payload, "sdp") && !payload["sdp"].get<std::string>().empty() && isText(payload, "type") &&
                    payload["type"].get<std::string>() == type;
    if (!ok)
      throw ApiError(400, text::signalPayloadInvalid);
    stored["payload"] = {{"sdp", payload["sdp"]}, {"type", payload["type"]}};
  }
  return stored;
}

void SignalRelay::post(std::int64_t appointmentId, CallSide from, const Json &message) {
  const std::int64_t now = nowMillis();
  const std::string recipient = sideName(otherSide(from));
  m_db.transaction([&] {
    // Makes sure there is a row for the offer's update to raise, so the first offer gives attempt
    // 1. A candidate posted before any offer leaves the attempt at 0.
    m_db.execute(
        "INSERT INTO telemedicine_sessions (appointment_id, attempt, updated_at) VALUES (?, 0, ?) "
        "ON CONFLICT(appointment_id) DO NOTHING",
        {appointmentId, now});
    if (message["sdp_type"] == "offer") {
      // Both directions are emptied, because messages of the earlier call do not fit the new one.
      // A candidate posted ahead of its own offer is lost as well, so the offer must be sent
      // first.
      m_db.execute("DELETE FROM signal_messages WHERE appointment_id = ?", {appointmentId});
      // The page's report of the earlier call goes too (CallReports).
      m_db.execute("DELETE FROM doctor_call_reports WHERE appointment_id = ?", {appointmentId});
      // Clearing ended_by reopens an appointment whose last call was ended; status then says
      // "calling" again.
      m_db.execute(
          "UPDATE telemedicine_sessions SET attempt = attempt + 1, ended_by = NULL, updated_at = ? "
          "WHERE appointment_id = ?",
          {now, appointmentId});
    }
    // The limit holds for each recipient separately and is tested before the insert, so a queue
    // does not grow past maxQueued. An offer is counted after the deletion above, so old messages
    // cannot block it.
    const auto count = m_db.queryOne(
        "SELECT count(*) AS n FROM signal_messages WHERE appointment_id = ? AND recipient = ?",
        {appointmentId, recipient});
    if (count && count->at("n").get<std::int64_t>() >= maxQueued)
      throw ApiError(429, text::signalQueueFull);
    m_db.execute(
        "INSERT INTO signal_messages (appointment_id, recipient, message, created_at) VALUES (?, ?, ?, ?)",
        {appointmentId, recipient, message.dump(), now});
  });
}

// Reads without deleting, in the order of the ids. A stored text that does not parse is skipped,
// so one bad row does not hold up the others.
Json SignalRelay::pending(std::int64_t appointmentId, CallSide recipient) {
  Json messages = Json::array();
  for (const DbRow &row :
       m_db.query("SELECT message FROM signal_messages WHERE appointment_id = ? AND recipient = ? ORDER BY id",
                  {appointmentId, sideName(recipient)})) {
    auto message = parseJson(row["message"].get<std::string>());
    if (message)
      messages.push_back(std::move(*message));
  }
  return messages;
}

Json SignalRelay::take(std::int64_t appointmentId, CallSide recipient) {
  // Reading and deleting share one transaction, so a message posted in between is not deleted
  // unread. Rows that pending skipped are deleted too.
  return m_db.transaction([&] {
    Json messages = pending(appointmentId, recipient);
    m_db.execute("DELETE FROM signal_messages WHERE appointment_id = ? AND recipient = ?",
                 {appointmentId, sideName(recipient)});
    return messages;
  });
}

Json SignalRelay::status(std::int64_t appointmentId) {
  const auto row = m_db.queryOne("SELECT attempt, ended_by FROM telemedicine_sessions WHERE appointment_id = ?",
                                 {appointmentId});
  const std::int64_t attempt = row ? row->at("attempt").get<std::int64_t>() : 0;
  const Json endedBy = row ? row->at("ended_by") : Json(nullptr);
  // An ended call takes precedence over the attempt: attempt 2 with ended_by "patient" is "ended",
  // and attempt 2 with null is "calling". Without a row the attempt is 0 and ended_by null, which
  // gives "idle".
  const char *state = !endedBy.is_null() ? "ended" : attempt > 0 ? "calling" : "idle";
  return {{"appointment_id", appointmentId},
          {"state", state},
          {"ended_by", endedBy},
          {"patient_ended", endedBy == "patient"},
          {"doctor_ended", endedBy == "doctor"},
          {"attempt", attempt}};
}

void SignalRelay::end(std::int64_t appointmentId, CallSide by) {
  const std::int64_t now = nowMillis();
  m_db.transaction([&] {
    // Works without an earlier session too, with attempt 0; an existing row keeps its attempt, and
    // a second end replaces ended_by.
    m_db.execute(
        "INSERT INTO telemedicine_sessions (appointment_id, attempt, ended_by, updated_at) VALUES (?, 0, ?, ?) "
        "ON CONFLICT(appointment_id) DO UPDATE SET ended_by = excluded.ended_by, updated_at = excluded.updated_at",
        {appointmentId, sideName(by), now});
    // Messages not yet taken are dropped for both sides, so the other side learns of the end from
    // status. The doctor's report is left in place and can still be read after the call.
    m_db.execute("DELETE FROM signal_messages WHERE appointment_id = ?", {appointmentId});
  });
}

// Uses pending and not take, so looking at the queues does not take messages away from either
// side.
Json SignalRelay::queued(std::int64_t appointmentId) {
  return {{"to_patient", pending(appointmentId, CallSide::Patient)},
          {"to_doctor", pending(appointmentId, CallSide::Doctor)},
          {"session", status(appointmentId)},
          {"doctor_report", CallReports(m_db).latest(appointmentId)}};
}

}  // namespace qelora::sandbox
