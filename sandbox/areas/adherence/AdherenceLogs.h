#pragma once

#include <cstdint>
#include <string>

#include "core/Reply.h"

namespace qelora::sandbox {

class Db;

namespace text {
inline constexpr const char *noMedicationName = "اسم الدواء مطلوب";
inline constexpr const char *badDoseStatus = "حالة الجرعة غير صالحة";
inline constexpr const char *badDoseNotes = "الملاحظات يجب أن تكون نصاً";
}  // namespace text

// The adherence log of each patient, as the API sends it: "id",
// "medication_name", "scheduled_time" (null: the reminder sets none),
// "status" ("taken" or "skipped"), "status_display", "notes" and
// "recorded_at" (UTC, "yyyy-MM-ddTHH:MM:SSZ").
class AdherenceLogs {
public:
  static constexpr std::size_t maxNameCharacters = 200;
  static constexpr std::size_t maxNotesCharacters = 500;

  explicit AdherenceLogs(Db &db) : m_db(db) {}

  // The patient's entries, newest first.
  Json list(std::int64_t patientId);
  // Adds a dose from the request's body and returns it. Throws ApiError
  // 400 with the Arabic refusal, and stores nothing, when the medication
  // name is missing, blank, not a text or too long, when the status is not
  // "taken" or "skipped", or when the notes are not a text (or too long).
  Json add(std::int64_t patientId, const Json &body, const std::string &recordedAt);

  // The time of a record made now, as "recorded_at" writes it.
  static std::string now();

private:
  Db &m_db;
};

}  // namespace qelora::sandbox
