/*
 * Turns a row of emergency_cards into the JSON card, and a JSON of changes into column updates.
 * One table of text fields drives both directions, so the keys read, checked and written stay the
 * same. An update is checked in full, makes sure a row exists, writes column by column and then
 * reads the row back. No transaction is opened here, so the several writes of one update are a
 * unit only inside the caller's.
 */
#include "EmergencyCards.h"

#include <array>
#include <string>

#include "core/Call.h"
#include "core/Db.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

// The CHECK on the blood_group column lists the same nine codes; one added only here would pass
// checkedChanges and then fail on the UPDATE.
constexpr std::array<const char *, 9> kBloodGroups = {"A+", "A-", "B+", "B-", "AB+", "AB-", "O+", "O-", "UNKNOWN"};

struct TextField {
  const char *key;   // the JSON key, also the column
  const char *name;  // the field as the refusal names it
};

// Each key is joined into the UPDATE as a column name, so an entry needs a column of that name.
// The order decides which of several bad texts is reported.
constexpr std::array<TextField, 7> kTexts = {{
    {"severe_allergies", "الحساسية الشديدة"},
    {"chronic_conditions", "الأمراض المزمنة"},
    {"current_life_support_meds", "الأدوية الحيوية الحالية"},
    {"emergency_contact_name", "اسم جهة الاتصال للطوارئ"},
    {"emergency_contact_phone", "رقم هاتف جهة الاتصال للطوارئ"},
    {"emergency_contact_relation", "صلة القرابة بجهة الاتصال"},
    {"critical_notes", "الملاحظات الحرجة"},
}};

Json cardJson(const Json &row) {
  Json card = {{"id", row["id"]}, {"blood_group", row["blood_group"]}};
  for (const TextField &field : kTexts)
    card[field.key] = row[field.key];
  card["is_organ_donor"] = row["is_organ_donor"].get<std::int64_t>() != 0;
  return card;
}

}  // namespace

Json EmergencyCards::checkedChanges(const Json &changes) {
  Json checked = Json::object();
  if (changes.contains("blood_group")) {
    const Json &value = changes["blood_group"];
    bool known = false;
    // A null or a number leaves known false and gets the ordinary refusal, where get on it would
    // throw a JSON type error.
    if (value.is_string())
      for (const char *code : kBloodGroups)
        known = known || value.get<std::string>() == code;
    if (!known)
      throw ApiError(400, text::badBloodGroup);
    checked["blood_group"] = value;
  }
  for (const TextField &field : kTexts) {
    if (!changes.contains(field.key))
      continue;
    const Json &value = changes[field.key];
    if (!value.is_string())
      throw ApiError(400, std::string("حقل \"") + field.name + "\" يجب أن يكون نصاً");
    // The limit itself is allowed: 1000 characters pass, 1001 are refused.
    if (characterCount(value.get<std::string>()) > maxTextCharacters)
      throw ApiError(400, std::string("حقل \"") + field.name + "\" أطول من الحد المسموح (" +
                              std::to_string(maxTextCharacters) + " حرف)");
    checked[field.key] = value;
  }
  if (changes.contains("is_organ_donor")) {
    if (!changes["is_organ_donor"].is_boolean())
      throw ApiError(400, text::badOrganDonor);
    checked["is_organ_donor"] = changes["is_organ_donor"];
  }
  return checked;
}

std::optional<Json> EmergencyCards::card(std::int64_t patientId) {
  const auto row = m_db.queryOne("SELECT * FROM emergency_cards WHERE patient_id = ?", {patientId});
  if (!row)
    return std::nullopt;
  return cardJson(*row);
}

Json EmergencyCards::update(std::int64_t patientId, const Json &changes) {
  const Json checked = checkedChanges(changes);
  // patient_id is UNIQUE, so this does nothing when a card exists. An empty set of changes still
  // makes a default card.
  m_db.execute("INSERT OR IGNORE INTO emergency_cards (patient_id) VALUES (?)", {patientId});
  // The column names come from checkedChanges, never from the request as sent.
  for (auto it = checked.begin(); it != checked.end(); ++it) {
    // checkedChanges lets through only strings and booleans, so whatever is not a boolean can be
    // read as a string.
    const DbValue value = it.value().is_boolean() ? DbValue(std::int64_t(it.value().get<bool>() ? 1 : 0))
                                                  : DbValue(it.value().get<std::string>());
    m_db.execute("UPDATE emergency_cards SET " + it.key() + " = ? WHERE patient_id = ?", {value, patientId});
  }
  // The insert above leaves a row for the patient, so the optional has a value.
  return *card(patientId);
}

bool EmergencyCards::remove(std::int64_t patientId) {
  if (!card(patientId))
    return false;
  m_db.execute("DELETE FROM emergency_cards WHERE patient_id = ?", {patientId});
  return true;
}

}  // namespace qelora::sandbox
