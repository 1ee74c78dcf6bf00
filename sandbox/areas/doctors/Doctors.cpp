/*
 * Reads doctors and their working hours from the database and shapes each doctor as a JSON object.
 * Counting and listing build their WHERE clause with the same helper, so the total and the pages
 * agree on what matches. Found or listed, a doctor passes through one converter, which runs a
 * further query for the hours: a page of 20 doctors takes 21 queries. Two columns of the row, not
 * the caller, decide how the clinic and the schedule days are laid out.
 */
#include "Doctors.h"

#include "core/Dates.h"
#include "core/Db.h"

namespace qelora::sandbox {
namespace {

// toJson reads these columns by name from a const row, where a missing key has no fallback, so a
// column dropped here must be dropped there too.
constexpr const char *kColumns =
    "id, full_name, full_name_ar, specialization, rating, experience_years, consultation_fee, "
    "profile_picture, bio, clinic_name, clinic_address, clinic_phone, clinic_nested, schedule_keys";

// LIKE pattern for a substring; %, _ and the escape character match themselves.
std::string containsPattern(const std::string &text) {
  std::string pattern = "%";
  for (const char c : text) {
    // The backslash works as an escape only together with the ESCAPE clause in whereClause. The
    // text 50% becomes %50\%%, which finds a literal percent sign.
    if (c == '%' || c == '_' || c == '\\')
      pattern.push_back('\\');
    pattern.push_back(c);
  }
  pattern.push_back('%');
  return pattern;
}

// The WHERE clause of a search and its parameters. SQLite's LIKE ignores the
// case of Latin letters; Arabic has none.
std::string whereClause(const DoctorSearch &search, DbParams &params) {
  // The condition that is true for every row lets each filter below start with AND, whether one,
  // both or none is present.
  std::string where = " WHERE 1 = 1";
  if (!search.text.empty()) {
    where +=
        " AND (full_name LIKE ?1 ESCAPE '\\' OR full_name_ar LIKE ?1 ESCAPE '\\'"
        " OR IFNULL(clinic_name, '') LIKE ?1 ESCAPE '\\')";
    // One parameter is enough, since ?1 stands in all three comparisons.
    params.push_back(containsPattern(search.text));
  }
  // The placeholder's number follows what is already in `params`: ?2 after a text filter, ?1 when
  // the specialty is the only one.
  if (!search.specialty.empty()) {
    where += " AND lower(specialization) = lower(?" + std::to_string(params.size() + 1) + ")";
    params.push_back(search.specialty);
  }
  return where;
}

// "day_name" gives the name alone, "formatted" gives number, name and the extra Arabic times, and
// any other value gives the number alone.
Json scheduleJson(const WorkingHours &hours, const std::string &keys) {
  Json row = Json::object();
  if (keys == "day_name") {
    row["day_name"] = weekdayNameAr(hours.day);
  } else {
    row["day_of_week"] = hours.day;
    if (keys == "formatted")
      row["day_name"] = weekdayNameAr(hours.day);
  }
  row["start_time"] = formatClock(hours.start);
  row["end_time"] = formatClock(hours.end);
  if (keys == "formatted") {
    row["start_time_formatted"] = formatClockAr(hours.start);
    row["end_time_formatted"] = formatClockAr(hours.end);
  }
  return row;
}

}  // namespace

bool Doctors::exists(std::int64_t id) {
  return m_db.queryOne("SELECT 1 AS one FROM doctors WHERE id = ?", {id}).has_value();
}

std::optional<Json> Doctors::find(std::int64_t id) {
  const auto row = m_db.queryOne(std::string("SELECT ") + kColumns + " FROM doctors WHERE id = ?", {id});
  if (!row)
    return std::nullopt;
  return toJson(*row);
}

std::int64_t Doctors::count(const DoctorSearch &search) {
  DbParams params;
  const std::string where = whereClause(search, params);
  return m_db.queryOne("SELECT COUNT(*) AS n FROM doctors" + where, params)->at("n").get<std::int64_t>();
}

// The order by id is fixed, so that consecutive offsets cut the result into pages without overlap
// while the table is unchanged.
std::vector<Json> Doctors::list(const DoctorSearch &search, std::int64_t offset, std::int64_t limit) {
  DbParams params;
  const std::string where = whereClause(search, params);
  // Both numbers come from the server itself.
  const std::string limits = " LIMIT " + std::to_string(limit) + " OFFSET " + std::to_string(offset);
  std::vector<Json> doctors;
  for (const auto &row :
       m_db.query(std::string("SELECT ") + kColumns + " FROM doctors" + where + " ORDER BY id" + limits, params))
    doctors.push_back(toJson(row));
  return doctors;
}

std::vector<WorkingHours> Doctors::hours(std::int64_t id) {
  std::vector<WorkingHours> result;
  // The shift by 2 moves Saturday (5) to 0, Sunday (6) to 1, Monday (0) to 2 and Friday (4) to 6.
  // start_time is sorted as text, which matches the order of the clock only for zero-padded hours.
  const auto rows = m_db.query(
      "SELECT day_of_week, start_time, end_time FROM doctor_schedules WHERE doctor_id = ? "
      "ORDER BY (day_of_week + 2) % 7, start_time",  // the Yemeni week: Saturday first
      {id});
  for (const auto &row : rows) {
    const auto start = parseClock(row["start_time"].get<std::string>());
    const auto end = parseClock(row["end_time"].get<std::string>());
    // A row with a time that does not parse is left out, and the doctor's other rows are still
    // returned.
    if (start && end)
      result.push_back({static_cast<int>(row["day_of_week"].get<std::int64_t>()), *start, *end});
  }
  return result;
}

Json Doctors::toJson(const Json &row) {
  const std::int64_t id = row["id"].get<std::int64_t>();
  Json doctor = {
      {"id", id},
      {"full_name", row["full_name"]},
      {"full_name_ar", row["full_name_ar"]},
      {"specialization", row["specialization"]},
      {"rating", row["rating"]},
      {"experience_years", row["experience_years"]},
      {"consultation_fee", row["consultation_fee"]},
      {"profile_picture", row["profile_picture"]},
      {"bio", row["bio"]},
  };
  // The keys differ by case: without a clinic both are present and null, a nested clinic gives
  // only "clinic_details", and otherwise only "clinic_name" is set.
  if (row["clinic_name"].is_null()) {
    doctor["clinic_name"] = nullptr;
    doctor["clinic_details"] = nullptr;
  } else if (row["clinic_nested"].get<std::int64_t>() != 0) {
    doctor["clinic_details"] = {
        {"name", row["clinic_name"]}, {"address", row["clinic_address"]}, {"phone", row["clinic_phone"]}};
  } else {
    doctor["clinic_name"] = row["clinic_name"];
  }

  const std::string keys = row["schedule_keys"].get<std::string>();
  Json schedules = Json::array();
  // The range expression is evaluated before the loop variable comes into scope, so hours(id)
  // still calls the method of the same name.
  for (const auto &hours : hours(id))
    schedules.push_back(scheduleJson(hours, keys));
  doctor["schedules"] = std::move(schedules);
  return doctor;
}

}  // namespace qelora::sandbox
