// The adherence log's table, the demo patient's history and the handlers.
//   GET  /api/patient/adherence/   the signed-in patient's doses, newest first
//   POST /api/patient/adherence/   {"medication_name", "status", "notes"}: records a dose now
#include "AdherenceArea.h"

#include <chrono>

#include "AdherenceLogs.h"
#include "areas/auth/AuthArea.h"
#include "areas/auth/Session.h"
#include "areas/auth/Users.h"
#include "core/Call.h"
#include "core/Dates.h"
#include "core/Db.h"
#include "core/Router.h"
#include "core/Seeding.h"
#include "core/Services.h"

namespace qelora::sandbox::adherence {

void schema(Db &db) {
  db.executeScript(R"sql(
CREATE TABLE IF NOT EXISTS adherence_logs (
  id              INTEGER PRIMARY KEY AUTOINCREMENT,
  patient_id      INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  medication_name TEXT NOT NULL,
  status          TEXT NOT NULL CHECK (status IN ('taken', 'skipped')),
  notes           TEXT NOT NULL DEFAULT '',
  recorded_at     TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS adherence_logs_patient ON adherence_logs (patient_id, recorded_at);
)sql");
}

// Two weeks of the demo patient's morning metformin and evening
// atorvastatin, with a few doses skipped. The second patient has none.
void seed(Seeding &seeding) {
  if (!seeding.wasEmpty("adherence_logs"))
    return;
  const auto patient = Users(seeding.db).byUsername(auth::demoPhone);
  if (!patient)
    return;
  AdherenceLogs logs(seeding.db);
  const Date today = localToday();
  for (int days = 14; days >= 1; --days) {
    const std::string day = formatDate(today - std::chrono::days(days));
    const bool skippedMorning = days == 9 || days == 4;
    logs.add(patient->id,
             {{"medication_name", "ميتفورمين"},
              {"status", skippedMorning ? "skipped" : "taken"},
              {"notes", skippedMorning ? "تخطي الجرعة" : ""}},
             day + "T05:10:00Z");
    if (days % 2 == 0 || days == 3)
      logs.add(patient->id,
               {{"medication_name", "أتورفاستاتين"},
                {"status", days == 6 ? "skipped" : "taken"},
                {"notes", days == 6 ? "تخطي الجرعة" : ""}},
               day + "T18:30:00Z");
  }
}

namespace {

void readLog(Call &call) {
  const User patient = requirePatient(call);
  call.ok(AdherenceLogs(call.services.db).list(patient.id));
}

void recordDose(Call &call) {
  const User patient = requirePatient(call);
  const Json body = call.jsonObject();
  Db &db = call.services.db;
  call.ok(db.transaction([&] { return AdherenceLogs(db).add(patient.id, body, AdherenceLogs::now()); }),
          "تم تسجيل الجرعة", 201);
}

}  // namespace

void routes(Router &api, Router &) {
  api.add("GET", "/api/patient/adherence/", readLog);
  api.add("POST", "/api/patient/adherence/", recordDose);
}

}  // namespace qelora::sandbox::adherence
