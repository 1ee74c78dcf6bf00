/*
 * Fills a database with a demo patient, the doctors and three sample visits inside one
 * transaction, then sees to the picture files. The order matters, because the visits find their
 * patient by phone number and their doctors by full name. Visit dates are counted from the day of
 * seeding, so two lie in the past and one ahead.
 */
#include "Seed.h"

#include "Appointments.h"
#include "Crypto.h"
#include "Db.h"
#include "Users.h"

namespace qelora::sandbox {
namespace {

constexpr const char *kDemoPhone = "774234456";

void seedPatients(Users &users) {
  User patient;
  patient.username = kDemoPhone;
  // The demo account's password is its phone number, as shown on the demo sheet.
  patient.passwordHash = crypto::hashPassword(patient.username);
  patient.firstName = "أحمد";
  patient.lastName = "العبسي";
  patient.email = "ahmed@example.com";
  patient.gender = "M";
  patient.city = "صنعاء";
  users.insert(patient);
}

// The name must match a row exactly, as the result is used without a test; a doctor renamed in the
// directory has to be renamed in the calls below too.
std::int64_t doctorId(Db &db, const char *fullName) {
  return db.queryOne("SELECT id FROM doctors WHERE full_name = ?", {std::string(fullName)})
      ->at("id")
      .get<std::int64_t>();
}

// The first day from `from` on which the doctor works, and its second time.
std::pair<Date, std::string> nextWorkingTime(Appointments &appointments, std::int64_t doctor, Date from) {
  // The search has no last day, so the doctor must have some day with at least two times.
  for (Date day = from;; day += std::chrono::days(1)) {
    const auto times = appointments.workingTimes(doctor, day);
    if (times.size() > 1)
      return {day, formatClock(times[1])};
  }
}

// One visit of each kind for the demo patient: done, cancelled and coming.
void seedDemoAppointments(Db &db, Users &users) {
  // The demo patient is absent when the database already held other users, and then no visits are
  // added.
  const auto patient = users.byUsername(kDemoPhone);
  if (!patient)
    return;
  Appointments appointments(db);
  const Date today = localToday();

  // One object serves all three visits: the patient fields stay, while doctor, date, time, status
  // and complaint must be set again before each insert.
  NewAppointment visit;
  visit.patientId = patient->id;
  visit.patientName = patient->fullName();
  visit.patientPhone = kDemoPhone;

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
  // The row goes in as cancelled already; its id is kept so that setStatus can record the reason.
  const std::int64_t cancelled = appointments.insert(visit);
  appointments.setStatus(cancelled, "cancelled", "ألغي بواسطة المريض عبر تطبيق قيلورا");

  visit.doctorId = doctorId(db, "Khaled Al-Maqtari");
  // If the day after tomorrow is a day off and the next day offers 16:00 and 16:20, the visit
  // lands on that next day at 16:20.
  std::tie(visit.date, visit.time) = nextWorkingTime(appointments, visit.doctorId, today + std::chrono::days(2));
  visit.status = "scheduled";
  visit.chiefComplaint = "ألم في الركبة اليمنى منذ أسبوعين";
  appointments.insert(visit);
}

}  // namespace

void seedDemoData(Db &db, Users &users, MediaStore &media) {
  db.transaction([&] {
    if (users.count() == 0)
      seedPatients(users);
    // The doctors table alone decides about the visits too, so emptying only the appointments does
    // not bring them back.
    if (db.queryOne("SELECT COUNT(*) AS n FROM doctors")->at("n").get<std::int64_t>() == 0) {
      seedDoctors(db);
      seedDemoAppointments(db, users);
    }
  });
  // Files cannot be rolled back with the database, so this waits for the commit; it also runs when
  // nothing was seeded.
  writeDoctorPictures(db, media);
}

}  // namespace qelora::sandbox
