// The demo patient's visits: one done, one cancelled and one coming. They
// name doctors of the demo directory, so they come with it: only in the run
// that adds the directory.
#include "AppointmentsArea.h"

#include "Appointments.h"
#include "areas/auth/AuthArea.h"
#include "areas/auth/Users.h"
#include "core/Seeding.h"

namespace qelora::sandbox::appointments {
namespace {

std::int64_t doctorId(Db &db, const char *fullName) {
  return db.queryOne("SELECT id FROM doctors WHERE full_name = ?", {std::string(fullName)})
      ->at("id")
      .get<std::int64_t>();
}

// The first day from `from` on which the doctor works, and its second time.
std::pair<Date, std::string> nextWorkingTime(Appointments &appointments, std::int64_t doctor, Date from) {
  for (Date day = from;; day += std::chrono::days(1)) {
    const auto times = appointments.workingTimes(doctor, day);
    if (times.size() > 1)
      return {day, formatClock(times[1])};
  }
}

}  // namespace

void seed(Seeding &seeding) {
  if (!seeding.wasEmpty("doctors"))
    return;
  Db &db = seeding.db;
  const auto patient = Users(db).byUsername(auth::demoPhone);
  if (!patient)
    return;
  Appointments appointments(db);
  const Date today = localToday();

  NewAppointment visit;
  visit.patientId = patient->id;
  visit.patientName = patient->fullName();
  visit.patientPhone = auth::demoPhone;

  visit.doctorId = doctorId(db, "Mohammed Al-Hakimi");
  visit.date = today - std::chrono::days(12);
  visit.time = "17:20";
  visit.status = "completed";
  visit.chiefComplaint = "خفقان وضيق في التنفس عند صعود الدرج";
  appointments.insert(visit);

  visit.doctorId = doctorId(db, "Nadia Al-Zubairi");
  visit.date = today - std::chrono::days(4);
  visit.time = "16:40";
  visit.status = "cancelled";
  visit.chiefComplaint = "حكة وطفح جلدي في اليدين";
  const std::int64_t cancelled = appointments.insert(visit);
  appointments.setStatus(cancelled, "cancelled", "ألغي بواسطة المريض عبر تطبيق قيلورا");

  visit.doctorId = doctorId(db, "Khaled Al-Maqtari");
  std::tie(visit.date, visit.time) = nextWorkingTime(appointments, visit.doctorId, today + std::chrono::days(2));
  visit.status = "scheduled";
  visit.chiefComplaint = "ألم في الركبة اليمنى منذ أسبوعين";
  appointments.insert(visit);
}

}  // namespace qelora::sandbox::appointments
