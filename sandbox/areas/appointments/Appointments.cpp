/*
 * Computes a doctor's bookable times and turns stored bookings into the JSON objects of the API.
 * Whole appointments are read through select, which joins the doctor, counts the queue number and
 * passes each row to toJson. Times are minutes after midnight while they are calculated and
 * "HH:MM" text once stored or compared with stored ones. No method here opens a transaction, so a
 * caller that checks a time and then inserts must wrap both in one.
 */
#include "Appointments.h"

#include <algorithm>
#include <chrono>

#include "areas/doctors/Doctors.h"

namespace qelora::sandbox {
namespace {

// The appointment with its doctor and its place in the doctor's queue of that
// day: live bookings are seen in time order, so its number is one more than
// the live bookings before it.
constexpr const char *kSelect = R"sql(
SELECT a.id, a.doctor_id, a.date, a.time, a.status, a.patient_name, a.patient_phone,
       a.chief_complaint, a.fees_collected, a.cancel_reason,
       d.full_name, d.full_name_ar, d.specialization, d.clinic_name,
       1 + (SELECT COUNT(*) FROM appointments b
            WHERE b.doctor_id = a.doctor_id AND b.date = a.date AND b.status <> 'cancelled'
              AND (b.time < a.time OR (b.time = a.time AND b.id < a.id))) AS queue_number
FROM appointments a JOIN doctors d ON d.id = a.doctor_id
)sql";

// Each key read from the row must be a column of kSelect. "doctor_name" carries the Arabic name,
// and "cancellation_reason" stays null until a cancellation gives a reason.
Json toJson(const Json &row) {
  return Json{
      {"id", row["id"]},
      {"doctor_id", row["doctor_id"]},
      {"doctor_name", row["full_name_ar"]},
      {"doctor",
       {{"id", row["doctor_id"]},
        {"full_name", row["full_name"]},
        {"full_name_ar", row["full_name_ar"]},
        {"specialization", row["specialization"]}}},
      {"clinic_name", row["clinic_name"]},
      {"date", row["date"]},
      {"time", row["time"]},
      {"status", row["status"]},
      {"chief_complaint", row["chief_complaint"]},
      {"fees_collected", row["fees_collected"]},
      {"queue_number", row["queue_number"]},
      {"patient_name", row["patient_name"]},
      {"patient_phone", row["patient_phone"]},
      {"cancellation_reason", row["cancel_reason"]},
  };
}

// Narrower than the SQL test status <> 'cancelled': a completed visit is not live here, yet it
// still holds its time and its queue number.
bool isLive(const std::string &status) {
  return status == "scheduled" || status == "waiting" || status == "with_doctor";
}

}  // namespace

// Accepts the same five values as the CHECK on the status column; a new status has to be added in
// both places.
bool Appointments::isStatus(const std::string &status) {
  return isLive(status) || status == "completed" || status == "cancelled";
}

std::vector<int> Appointments::workingTimes(std::int64_t doctorId, Date date) {
  const int day = weekdayIndex(date);
  std::vector<WorkingHours> rows = Doctors(m_db).hours(doctorId);
  // The usual hours apply only when the doctor has no rows at all. A doctor with rows for other
  // days gets no times on this day. Index 4 is Friday, the day left out.
  if (rows.empty() && day != 4)  // the usual hours: Saturday to Thursday evenings
    rows.push_back({day, eveningStart, eveningEnd});

  std::vector<int> times;
  // The end is excluded: 17:00 to 22:00 is 1020 to 1320 and gives 15 starts, the last at 1300
  // (21:40). Only the start has to lie before the end, so a row from 17:00 to 17:30 gives both
  // 17:00 and 17:20.
  for (const auto &row : rows)
    if (row.day == day)
      for (int t = row.start; t < row.end; t += slotMinutes)
        times.push_back(t);
  std::sort(times.begin(), times.end());
  // Overlapping rows can yield the same start twice. unique drops only neighbouring duplicates, so
  // the sort has to come first.
  times.erase(std::unique(times.begin(), times.end()), times.end());
  return times;
}

std::vector<std::string> Appointments::freeSlots(std::int64_t doctorId, Date date) {
  const Date today = localToday();
  if (date < today)
    return {};
  // On a later date -1 lets every time through, even midnight (0). Today a time must be strictly
  // later than now: at 17:20 the 17:20 slot is gone and 17:40 is the first one offered.
  const int now = date == today ? localMinutesNow() : -1;

  std::vector<std::string> taken;
  for (const auto &row :
       m_db.query("SELECT time FROM appointments WHERE doctor_id = ? AND date = ? AND status <> 'cancelled'",
                  {doctorId, formatDate(date)}))
    taken.push_back(row["time"].get<std::string>());

  std::vector<std::string> slots;
  for (const int t : workingTimes(doctorId, date)) {
    // The comparison with the taken times is by exact text, so a booking stored at 17:10 hides
    // neither 17:00 nor 17:20.
    const std::string time = formatClock(t);
    if (t > now && std::find(taken.begin(), taken.end(), time) == taken.end())
      slots.push_back(time);
  }
  return slots;
}

// Tests the same condition as the unique index on live bookings, which lets callers refuse with a
// readable message before insert would throw.
bool Appointments::isTaken(std::int64_t doctorId, Date date, const std::string &time) {
  return m_db
      .queryOne(
          "SELECT 1 AS one FROM appointments WHERE doctor_id = ? AND date = ? AND time = ? "
          "AND status <> 'cancelled'",
          {doctorId, formatDate(date), time})
      .has_value();
}

std::int64_t Appointments::insert(const NewAppointment &a) {
  // created_at is in whole seconds, unlike the expiry of the tokens, which is in milliseconds.
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // The fee is copied from the doctor's row at booking time, 0 when none is set, so a later change
  // of fee leaves this booking alone. An unknown doctor id selects no row and nothing is stored,
  // which is why callers check the doctor first.
  return m_db.execute(
      "INSERT INTO appointments (patient_id, doctor_id, date, time, status, patient_name, patient_phone, "
      "chief_complaint, fees_collected, created_at) "
      "SELECT ?, id, ?, ?, ?, ?, ?, ?, CAST(IFNULL(consultation_fee, 0) AS REAL), ? FROM doctors WHERE id = ?",
      {a.patientId, formatDate(a.date), a.time, a.status, a.patientName, a.patientPhone, a.chiefComplaint,
       static_cast<std::int64_t>(now), a.doctorId});
}

// `where` and `order` are pasted into the SQL, so they must be fixed text written in this class;
// values go through `params`. Columns need the "a." prefix because both joined tables have an id.
// The filter does not change queue_number, which is counted over all bookings of the doctor's day.
std::vector<Json> Appointments::select(const std::string &where, const DbParams &params,
                                       const std::string &order) {
  std::vector<Json> result;
  for (const auto &row : m_db.query(std::string(kSelect) + " WHERE " + where + " ORDER BY " + order, params))
    result.push_back(toJson(row));
  return result;
}

std::optional<Json> Appointments::find(std::int64_t id) {
  auto rows = select("a.id = ?", {id}, "a.id");
  if (rows.empty())
    return std::nullopt;
  return std::move(rows.front());
}

// Another patient's appointment gives the same empty result as one that does not exist.
std::optional<Json> Appointments::findForPatient(std::int64_t id, std::int64_t patientId) {
  auto rows = select("a.id = ? AND a.patient_id = ?", {id, patientId}, "a.id");
  if (rows.empty())
    return std::nullopt;
  return std::move(rows.front());
}

std::vector<Json> Appointments::forPatient(std::int64_t patientId) {
  return select("a.patient_id = ?", {patientId}, "a.date DESC, a.time DESC, a.id DESC");
}

// A cancellation without a reason clears the stored one; any other status ignores `reason` and
// leaves the column as it was. Bringing a cancelled booking back violates the unique index if its
// time has been booked again since.
void Appointments::setStatus(std::int64_t id, const std::string &status, const std::optional<std::string> &reason) {
  if (status == "cancelled")
    m_db.execute("UPDATE appointments SET status = ?, cancel_reason = ? WHERE id = ?",
                 {status, reason ? DbValue(*reason) : DbValue(nullptr), id});
  else
    m_db.execute("UPDATE appointments SET status = ? WHERE id = ?", {status, id});
}

Json Appointments::liveQueue(std::int64_t patientId, Date today) {
  const std::string date = formatDate(today);
  // Only the earliest unfinished booking of the day is reported, even when the patient has others
  // later or with another doctor.
  const auto mine = select("a.patient_id = ? AND a.date = ? AND a.status IN ('scheduled', 'waiting', 'with_doctor')",
                           {patientId, date}, "a.time, a.id");
  if (mine.empty())
    return Json{{"has_active_appointment", false}};

  const Json &own = mine.front();
  const std::int64_t number = own["queue_number"].get<std::int64_t>();
  std::int64_t serving = 0;
  std::int64_t ahead = 0;
  // Completed visits are included because they advance the serving number, which stays 0 until a
  // visit starts. Example: number 1 completed, 2 with the doctor, 3 scheduled, and the patient is
  // 4. Serving is 2, two are ahead (2 and 3), and the estimated wait is 2 * 20 = 40 minutes.
  for (const auto &other : select("a.doctor_id = ? AND a.date = ? AND a.status <> 'cancelled'",
                                  {own["doctor_id"].get<std::int64_t>(), date}, "a.time, a.id")) {
    const std::string status = other["status"].get<std::string>();
    const std::int64_t n = other["queue_number"].get<std::int64_t>();
    if (status == "with_doctor" || status == "completed")
      serving = std::max(serving, n);
    if (n < number && status != "completed")
      ++ahead;
  }
  // Once the patient is with the doctor nobody is ahead any more.
  if (own["status"] == "with_doctor")
    ahead = 0;

  return Json{
      {"has_active_appointment", true},
      {"appointment_id", own["id"]},
      {"doctor_name", own["doctor_name"]},
      {"clinic_name", own["clinic_name"]},
      {"time", own["time"]},
      {"status", own["status"]},
      {"your_queue_number", number},
      {"current_serving_number", serving},
      {"patients_ahead", ahead},
      {"estimated_wait_minutes", ahead * slotMinutes},
  };
}

}  // namespace qelora::sandbox
