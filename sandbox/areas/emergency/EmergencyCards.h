#pragma once

#include <cstdint>
#include <optional>

#include "core/Reply.h"

namespace qelora::sandbox {

class Db;

namespace text {
inline constexpr const char *noEmergencyCard = "لم يتم إنشاء بطاقة الطوارئ بعد";
inline constexpr const char *badBloodGroup = "فصيلة الدم غير صالحة";
inline constexpr const char *badOrganDonor = "قيمة التبرع بالأعضاء يجب أن تكون نعم أو لا";
}  // namespace text

// The emergency card of each patient, as the API sends it: "id",
// "blood_group", the seven texts and "is_organ_donor" (a boolean).
class EmergencyCards {
public:
  static constexpr std::size_t maxTextCharacters = 1000;

  explicit EmergencyCards(Db &db) : m_db(db) {}

  // The keys of `changes` that a card has ("id" is not one); other keys are
  // left out. Throws ApiError 400 with the Arabic refusal of the first bad
  // value: a blood group outside the nine codes, a text that is not a string
  // or longer than maxTextCharacters characters, a donor flag that is not a
  // boolean.
  static Json checkedChanges(const Json &changes);

  std::optional<Json> card(std::int64_t patientId);
  // Applies checkedChanges(changes) to the patient's card, made first with
  // the defaults ("UNKNOWN", empty texts, not a donor) when there is none;
  // returns the card. Every value is checked before anything is written:
  // throws like checkedChanges with nothing stored. Callers outside a
  // transaction wrap it in one.
  Json update(std::int64_t patientId, const Json &changes);
  // Removes the patient's card; false when there was none.
  bool remove(std::int64_t patientId);

private:
  Db &m_db;
};

}  // namespace qelora::sandbox
