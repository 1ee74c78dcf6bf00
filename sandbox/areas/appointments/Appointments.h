#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Dates.h"
#include "core/Db.h"
#include "core/Reply.h"

namespace qelora::sandbox {


// A booking to store; the time must be "HH:MM".
struct NewAppointment {
  std::int64_t patientId = 0;
  std::int64_t doctorId = 0;
  Date date;
  std::string time;
  std::string status = "scheduled";
  std::string patientName;
  std::string patientPhone;
  std::string chiefComplaint;
};

// Clinic bookings and the times they take. A doctor sees one patient every
// slotMinutes within each row of working hours (the end is not a start
// time); a doctor without rows works the usual evening hours.
class Appointments {
public:
  static constexpr int slotMinutes = 20;
  static constexpr int eveningStart = 17 * 60;
  static constexpr int eveningEnd = 22 * 60;

  explicit Appointments(Db &db) : m_db(db) {}

  static bool isStatus(const std::string &status);

  // Every start time of the doctor's hours on `date`, taken or not, in order.
  std::vector<int> workingTimes(std::int64_t doctorId, Date date);
  // workingTimes without the live bookings and without what has passed
  // (all of a past date, the times up to now today), as "HH:MM".
  std::vector<std::string> freeSlots(std::int64_t doctorId, Date date);
  bool isTaken(std::int64_t doctorId, Date date, const std::string &time);

  // Stores the booking with the doctor's fee; returns its id. Throws DbError
  // (a constraint) when the time is taken.
  std::int64_t insert(const NewAppointment &appointment);

  // The appointment object of the API.
  std::optional<Json> find(std::int64_t id);
  std::optional<Json> findForPatient(std::int64_t id, std::int64_t patientId);
  // The patient's appointments, latest date and time first.
  std::vector<Json> forPatient(std::int64_t patientId);
  // Sets the status; a cancellation also stores its reason.
  void setStatus(std::int64_t id, const std::string &status, const std::optional<std::string> &reason = {});

  // The "live-queue-today" object of the patient for `today`.
  Json liveQueue(std::int64_t patientId, Date today);

private:
  std::vector<Json> select(const std::string &where, const DbParams &params, const std::string &order);

  Db &m_db;
};

}  // namespace qelora::sandbox
