/*
 * Checks, stores and reads back the members a guardian keeps, along with the records of each
 * member's medical file. A new member passes through checked, which touches no database, and then
 * add, which returns the stored row as JSON. A request that names a member by its dependent_id has
 * to go through ownMember first: file and addFileRecord take the row id and do not look at the
 * guardian.
 */
#include "FamilyMembers.h"

#include <algorithm>
#include <cstdio>

#include "core/Call.h"
#include "core/Db.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

// A text field of the body: a text, or a number as its text; null and a
// missing key are empty. Any other value is refused with `refusal`.
std::string textField(const Json &body, const char *key, const char *refusal) {
  const auto it = body.find(key);
  if (it == body.end() || it->is_null())
    return {};
  // A text of blanks alone comes out empty, so checked refuses it as a missing name.
  if (it->is_string())
    return trimmed(it->get<std::string>());
  // An age sent as 7 becomes "7"; 7.5 or true falls through to the refusal.
  if (it->is_number_integer())
    return std::to_string(it->get<std::int64_t>());
  throw ApiError(400, refusal);
}

Json memberJson(const Json &row) {
  const std::string relation = row["relation_type"].get<std::string>();
  return {{"id", row["id"]},
          {"dependent_id", row["dependent_id"]},
          {"full_name", row["full_name"]},
          {"relation_type", relation},
          {"relation_display", FamilyMembers::relationDisplay(relation)},
          {"gender", row["gender"]},
          {"age", row["age"]},
          {"phone", row["phone"]},
          {"can_view_dossier", row["can_view_dossier"].get<std::int64_t>() != 0},
          {"can_book_appointments", row["can_book_appointments"].get<std::int64_t>() != 0}};
}

}  // namespace

// Any code without a branch, "other" included, gets the last label; checked keeps codes outside
// its list from being stored.
std::string FamilyMembers::relationDisplay(const std::string &code) {
  if (code == "child")
    return "طفل / ابن / ابنة";
  if (code == "spouse")
    return "زوج / زوجة";
  if (code == "parent")
    return "أب / أم";
  if (code == "sibling")
    return "أخ / أخت";
  return "مكفول / تابع آخر";
}

NewMember FamilyMembers::checked(std::int64_t guardianId, const Json &body) {
  NewMember member;
  member.guardianId = guardianId;
  member.fullName = textField(body, "full_name", text::memberNameMissing);
  if (member.fullName.empty())
    throw ApiError(400, text::memberNameMissing);
  member.relationType = textField(body, "relation_type", text::memberRelationUnknown);
  static const char *relations[] = {"child", "spouse", "parent", "sibling", "other"};
  // A missing relation arrives here as an empty text, matches no code and is refused too.
  if (std::none_of(std::begin(relations), std::end(relations),
                   [&](const char *code) { return member.relationType == code; }))
    throw ApiError(400, text::memberRelationUnknown);
  member.gender = textField(body, "gender", text::memberGenderUnknown);
  if (member.gender != "M" && member.gender != "F")
    throw ApiError(400, text::memberGenderUnknown);
  member.age = textField(body, "age", text::memberAgeInvalid);
  // The age stays a text of at most three digits. An empty one passes, because all_of holds for no
  // characters; "120" passes, "1200" and "-5" are refused.
  if (member.age.size() > 3 ||
      !std::all_of(member.age.begin(), member.age.end(), [](char c) { return c >= '0' && c <= '9'; }))
    throw ApiError(400, text::memberAgeInvalid);
  return member;
}

// Works in two steps because dependent_id is built from the row id, known only after the insert.
// Run inside a transaction, so that no member is left without it.
Json FamilyMembers::add(const NewMember &m) {
  const std::int64_t id = m_db.execute(
      "INSERT INTO family_members (guardian_id, full_name, relation_type, gender, age, phone) VALUES (?, ?, ?, ?, ?, ?)",
      {m.guardianId, m.fullName, m.relationType, m.gender, m.age, m.phone});
  char wireId[32];
  // Four digits are a minimum width: id 7 gives DEP-0007, id 12345 gives DEP-12345.
  std::snprintf(wireId, sizeof wireId, "DEP-%04lld", static_cast<long long>(id));
  m_db.execute("UPDATE family_members SET dependent_id = ? WHERE id = ?", {std::string(wireId), id});
  return memberJson(m_db.queryOne("SELECT * FROM family_members WHERE id = ?", {id}).value());
}

Json FamilyMembers::list(std::int64_t guardianId) {
  Json members = Json::array();
  for (const auto &row : m_db.query("SELECT * FROM family_members WHERE guardian_id = ? ORDER BY id", {guardianId}))
    members.push_back(memberJson(row));
  return members;
}

std::optional<std::int64_t> FamilyMembers::ownMember(std::int64_t guardianId, const std::string &dependentId) {
  // The guardian is part of the condition, so another guardian's member and an unknown id both
  // give nullopt and look alike to the caller.
  const auto row = m_db.queryOne("SELECT id FROM family_members WHERE guardian_id = ? AND dependent_id = ?",
                                 {guardianId, dependentId});
  if (!row)
    return std::nullopt;
  return (*row)["id"].get<std::int64_t>();
}

// The record is kept as JSON text, which file parses again; kind becomes the key of the array it
// is listed under.
void FamilyMembers::addFileRecord(std::int64_t memberId, const std::string &kind, const Json &record) {
  m_db.execute("INSERT INTO family_file_records (member_id, kind, record) VALUES (?, ?, ?)",
               {memberId, kind, record.dump()});
}

Json FamilyMembers::file(std::int64_t memberId) {
  // The three arrays are set up first, so a member without records still gets each key with an
  // empty list.
  Json file = {{"prescriptions", Json::array()}, {"lab_results", Json::array()}, {"radiology_reports", Json::array()}};
  for (const auto &row :
       m_db.query("SELECT kind, record FROM family_file_records WHERE member_id = ? ORDER BY id", {memberId}))
    file[row["kind"].get<std::string>()].push_back(Json::parse(row["record"].get<std::string>()));
  return file;
}

}  // namespace qelora::sandbox
