// The signed-in patient's emergency card, and its removal for tests.
//   GET   /api/patient/emergency-id/   the card; none yet: 404
//   PATCH /api/patient/emergency-id/   any of the card's keys; makes the card when there is none
//   DELETE /__admin/emergency/{username}  removes that patient's card; "data": {"removed": bool}
#include <httplib.h>

#include "EmergencyArea.h"
#include "EmergencyCards.h"
#include "areas/auth/Session.h"
#include "core/Call.h"
#include "core/Db.h"
#include "core/Router.h"
#include "core/Services.h"

namespace qelora::sandbox {
namespace {

void readCard(Call &call) {
  const User patient = requirePatient(call);
  auto card = EmergencyCards(call.services.db).card(patient.id);
  if (!card)
    throw ApiError(404, text::noEmergencyCard);
  call.ok(std::move(*card));
}

void changeCard(Call &call) {
  const User patient = requirePatient(call);
  const Json changes = call.jsonObject();
  Db &db = call.services.db;
  call.ok(db.transaction([&] { return EmergencyCards(db).update(patient.id, changes); }));
}

void adminRemoveCard(Call &call) {
  const auto patient = Users(call.services.db).byUsername(call.param("username"));
  if (!patient)
    throw ApiError(404, "no such user");
  Db &db = call.services.db;
  const bool removed = db.transaction([&] { return EmergencyCards(db).remove(patient->id); });
  call.ok({{"removed", removed}});
}

}  // namespace

void emergency::routes(Router &api, Router &admin) {
  api.add("GET", "/api/patient/emergency-id/", readCard);
  api.add("PATCH", "/api/patient/emergency-id/", changeCard);
  admin.add("DELETE", "/__admin/emergency/{username}", adminRemoveCard);
}

}  // namespace qelora::sandbox
