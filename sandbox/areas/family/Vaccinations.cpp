/*
 * Keeps the vaccination doses of patients and family members in one table, where each row has one
 * of two owner columns filled. The two public add methods pass one owner and an empty other to a
 * shared insert, and the two public readers pass their column's name to a shared select. Rows
 * leave as JSON objects with a display text derived from the status.
 */
#include "Vaccinations.h"

#include "core/Db.h"

namespace qelora::sandbox {
namespace {

// Stores an absent text as SQL NULL, which stays distinct from an empty string.
DbValue orNull(const std::optional<std::string> &text) {
  return text ? DbValue(*text) : DbValue(nullptr);
}

DbValue orNull(std::optional<std::int64_t> id) {
  return id ? DbValue(*id) : DbValue(nullptr);
}

// The column vaccine_id goes out under the key "vaccine". The status must be text here, which the
// table's NOT NULL ensures.
Json doseJson(const Json &row) {
  const std::string status = row["status"].get<std::string>();
  return {{"id", row["id"]},
          {"vaccine", row["vaccine_id"]},
          {"vaccine_name", row["vaccine_name"]},
          {"vaccine_name_ar", row["vaccine_name_ar"]},
          {"dose_number", row["dose_number"]},
          {"recommended_age_months", row["recommended_age_months"]},
          {"due_date", row["due_date"]},
          {"status", status},
          {"status_display", Vaccinations::statusDisplay(status)},
          {"administered_date", row["administered_date"]},
          {"facility_name", row["facility_name"]},
          {"batch_number", row["batch_number"]},
          {"notes", row["notes"]}};
}

}  // namespace

std::string Vaccinations::statusDisplay(const std::string &status) {
  if (status == "administered")
    return "تم الإعطاء";
  if (status == "missed")
    return "فائتة";
  // Any other code also ends here; the table's CHECK leaves only "scheduled".
  return "مجدول";
}

// Exactly one owner may be set, or the table's CHECK refuses the row. The values must follow the
// column list's order.
void Vaccinations::add(std::optional<std::int64_t> patientId, std::optional<std::int64_t> memberId,
                       const VaccineDose &d) {
  m_db.execute(
      "INSERT INTO vaccinations (patient_id, member_id, vaccine_id, vaccine_name, vaccine_name_ar, dose_number, "
      "recommended_age_months, due_date, status, administered_date, facility_name, batch_number, notes) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {orNull(patientId), orNull(memberId), d.vaccineId, d.vaccineName, orNull(d.vaccineNameAr), d.doseNumber,
       std::int64_t{d.ageMonths}, orNull(d.dueDate), d.status, orNull(d.administeredDate), orNull(d.facilityName),
       orNull(d.batchNumber), d.notes});
}

void Vaccinations::addForPatient(std::int64_t patientId, const VaccineDose &dose) {
  add(patientId, std::nullopt, dose);
}

void Vaccinations::addForMember(std::int64_t memberId, const VaccineDose &dose) {
  add(std::nullopt, memberId, dose);
}

// `column` is joined into the SQL because a placeholder cannot stand for a column name, so pass
// only literals. An owner without doses gives an empty array.
Json Vaccinations::list(const char *column, std::int64_t id) {
  Json doses = Json::array();
  for (const auto &row : m_db.query(std::string("SELECT * FROM vaccinations WHERE ") + column +
                                        " = ? ORDER BY recommended_age_months, id",
                                    {id}))
    doses.push_back(doseJson(row));
  return doses;
}

Json Vaccinations::forPatient(std::int64_t patientId) {
  return list("patient_id", patientId);
}

Json Vaccinations::forMember(std::int64_t memberId) {
  return list("member_id", memberId);
}

}  // namespace qelora::sandbox
