/*
 * Records doses in adherence_logs and turns its rows into reply JSON. A new dose is checked in
 * full before anything is written, then read back from the table, so that add and list build their
 * entries through the same function.
 */
#include "AdherenceLogs.h"

#include <chrono>
#include <ctime>

#include "core/Call.h"
#include "core/Db.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

const char *statusDisplay(const std::string &status) {
  // Any status other than "taken" gets the skipped text, which suits a table whose CHECK allows
  // just two values.
  return status == "taken" ? "تم التناول" : "تم التخطي";
}

Json entryJson(const DbRow &row) {
  const std::string status = row["status"].get<std::string>();
  return {{"id", row["id"]},
          {"medication_name", row["medication_name"]},
          {"scheduled_time", nullptr},
          {"status", status},
          {"status_display", statusDisplay(status)},
          {"notes", row["notes"]},
          {"recorded_at", row["recorded_at"]}};
}

}  // namespace

Json AdherenceLogs::list(std::int64_t patientId) {
  Json entries = Json::array();
  // The id decides between doses recorded in the same second, putting the later insert first.
  for (const DbRow &row : m_db.query(
           "SELECT * FROM adherence_logs WHERE patient_id = ? ORDER BY recorded_at DESC, id DESC", {patientId}))
    entries.push_back(entryJson(row));
  return entries;
}

// The patient comes from the caller and not from the body. recordedAt must have the format that
// now() gives, because list sorts it as text.
Json AdherenceLogs::add(std::int64_t patientId, const Json &body, const std::string &recordedAt) {
  const Json *name = body.contains("medication_name") ? &body["medication_name"] : nullptr;
  // The type is tested before the text is read, as get would throw on a number. The length limit
  // applies to the name before trimming, though the trimmed name is stored.
  if (!name || !name->is_string() || trimmed(name->get<std::string>()).empty() ||
      characterCount(name->get<std::string>()) > maxNameCharacters)
    throw ApiError(400, text::noMedicationName);
  const Json *status = body.contains("status") ? &body["status"] : nullptr;
  if (!status || !status->is_string() || (*status != "taken" && *status != "skipped"))
    throw ApiError(400, text::badDoseStatus);
  std::string notes;
  // Null notes are treated like missing ones and stored as an empty text.
  if (body.contains("notes") && !body["notes"].is_null()) {
    if (!body["notes"].is_string() || characterCount(body["notes"].get<std::string>()) > maxNotesCharacters)
      throw ApiError(400, text::badDoseNotes);
    notes = body["notes"].get<std::string>();
  }
  const std::int64_t id = m_db.execute(
      "INSERT INTO adherence_logs (patient_id, medication_name, status, notes, recorded_at) VALUES (?, ?, ?, ?, ?)",
      {patientId, trimmed(name->get<std::string>()), status->get<std::string>(), notes, recordedAt});
  return entryJson(*m_db.queryOne("SELECT * FROM adherence_logs WHERE id = ?", {id}));
}

// UTC with fixed-width fields makes text order equal time order; fractions of a second are
// dropped.
std::string AdherenceLogs::now() {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace qelora::sandbox
