#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Reply.h"

namespace qelora::sandbox {

class Db;

namespace text {
inline constexpr const char *memberNameMissing = "يرجى إدخال الاسم الكامل لفرد العائلة";
inline constexpr const char *memberRelationUnknown = "صلة القرابة غير معروفة";
inline constexpr const char *memberGenderUnknown = "الجنس غير معروف";
inline constexpr const char *memberAgeInvalid = "العمر يجب أن يكون عدداً صحيحاً من السنوات";
inline constexpr const char *memberAdded = "تمت إضافة فرد العائلة بنجاح";
inline constexpr const char *memberNotFound = "لم يتم العثور على فرد العائلة";
}  // namespace text

// A member as the add gives it.
struct NewMember {
  std::int64_t guardianId = 0;
  std::string fullName;
  std::string relationType = "child";
  std::string gender = "M";
  std::string age;
  std::string phone;
};

// The members each guardian keeps, and their medical files.
class FamilyMembers {
public:
  explicit FamilyMembers(Db &db) : m_db(db) {}

  // Checks the add's body ({"full_name", "relation_type", "gender", "age"},
  // texts or numbers) and gives the member; throws ApiError 400 with the
  // Arabic refusal for a blank name, an unknown relation or gender code, or
  // an age that is not a whole number of years.
  static NewMember checked(std::int64_t guardianId, const Json &body);

  // Stores the member; returns it as the list sends it.
  Json add(const NewMember &member);
  // The guardian's members, in the order added.
  Json list(std::int64_t guardianId);
  // The row id of the guardian's member with that wire id; none for an
  // unknown id or another guardian's member.
  std::optional<std::int64_t> ownMember(std::int64_t guardianId, const std::string &dependentId);

  // Adds a record to a member's file: kind "prescriptions", "lab_results" or
  // "radiology_reports", the record as the health record writes it.
  void addFileRecord(std::int64_t memberId, const std::string &kind, const Json &record);
  // {"prescriptions", "lab_results", "radiology_reports"}.
  Json file(std::int64_t memberId);

  static std::string relationDisplay(const std::string &code);

private:
  Db &m_db;
};

}  // namespace qelora::sandbox
