#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Reply.h"

namespace qelora::sandbox {

class Db;

// One dose of a schedule as the seed writes it.
struct VaccineDose {
  std::int64_t vaccineId = 0;
  std::string vaccineName;
  std::optional<std::string> vaccineNameAr;
  std::string doseNumber;  // "الجرعة الأولى", ...
  int ageMonths = 0;
  std::optional<std::string> dueDate;
  std::string status = "scheduled";  // administered, missed, scheduled
  std::optional<std::string> administeredDate;
  std::optional<std::string> facilityName;
  std::optional<std::string> batchNumber;
  std::string notes;
};

// The vaccination schedules of patients and of family members, each in the
// order of its recommended age, then of entry.
class Vaccinations {
public:
  explicit Vaccinations(Db &db) : m_db(db) {}

  void addForPatient(std::int64_t patientId, const VaccineDose &dose);
  void addForMember(std::int64_t memberId, const VaccineDose &dose);
  Json forPatient(std::int64_t patientId);
  Json forMember(std::int64_t memberId);

  static std::string statusDisplay(const std::string &status);

private:
  void add(std::optional<std::int64_t> patientId, std::optional<std::int64_t> memberId, const VaccineDose &dose);
  Json list(const char *column, std::int64_t id);

  Db &m_db;
};

}  // namespace qelora::sandbox
