#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Reply.h"

namespace qelora::sandbox {

class Db;

namespace text {
// The reply to an unknown doctor, in the directory and in bookings.
inline constexpr const char *noSuchDoctor = "الطبيب غير موجود";
}  // namespace text

// A search of the doctor directory; empty fields do not filter.
struct DoctorSearch {
  std::string text;       // part of the Latin name, the Arabic name or the clinic name
  std::string specialty;  // a specialty key, any letter case
};

// One row of a doctor's working hours, in minutes since midnight.
struct WorkingHours {
  int day = 0;  // 0 = Monday ... 6 = Sunday
  int start = 0;
  int end = 0;
};

// The doctors and doctor_schedules tables, read as the API's doctor objects.
class Doctors {
public:
  explicit Doctors(Db &db) : m_db(db) {}

  bool exists(std::int64_t id);
  // The doctor object with its "schedules"; nothing for an unknown id.
  std::optional<Json> find(std::int64_t id);

  std::int64_t count(const DoctorSearch &search);
  // One page of the search, in id order.
  std::vector<Json> list(const DoctorSearch &search, std::int64_t offset, std::int64_t limit);

  std::vector<WorkingHours> hours(std::int64_t id);

private:
  Json toJson(const Json &row);

  Db &m_db;
};

}  // namespace qelora::sandbox
