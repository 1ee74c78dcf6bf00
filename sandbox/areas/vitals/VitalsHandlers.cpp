// The signed-in patient's home measurements.
//   GET  /api/patient/vitals/?vital_type=CODE   the patient's readings, newest first (all types without the key)
//   POST /api/patient/vitals/                   a new reading; 201 with it, or 400 with the Arabic refusal
#include <httplib.h>

#include "VitalReadings.h"
#include "VitalsArea.h"
#include "areas/auth/Session.h"
#include "core/Call.h"
#include "core/Db.h"
#include "core/Router.h"
#include "core/Services.h"

namespace qelora::sandbox {
namespace {

void listReadings(Call &call) {
  const User patient = requirePatient(call);
  call.ok(VitalReadings(call.services.db).list(patient.id, call.query("vital_type")));
}

void addReading(Call &call) {
  const User patient = requirePatient(call);
  const Json body = call.jsonObject();
  Db &db = call.services.db;
  call.ok(db.transaction([&] { return VitalReadings(db).add(patient.id, body, localDateTimeNow()); }),
          "تم حفظ القراءة بنجاح", 201);
}

}  // namespace

void vitals::routes(Router &api, Router &) {
  api.add("GET", "/api/patient/vitals/", listReadings);
  api.add("POST", "/api/patient/vitals/", addReading);
}

}  // namespace qelora::sandbox
