// The family vault and the vaccination schedules of the signed-in patient.
//   GET  /api/patient/family/                          the guardian's members
//   POST /api/patient/family/                          adds one: {"full_name", "relation_type", "gender", "age"}
//   GET  /api/patient/family/{dependentId}/dossier/    the member's medical file; another's member: 404
//   GET  /api/patient/vaccinations/[?patient_id=id]    the patient's own schedule, or one member's
#include <httplib.h>

#include "FamilyArea.h"
#include "FamilyMembers.h"
#include "Vaccinations.h"
#include "areas/auth/Session.h"
#include "core/Call.h"
#include "core/Db.h"
#include "core/Router.h"
#include "core/Services.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

void listMembers(Call &call) {
  const User patient = requirePatient(call);
  call.ok(FamilyMembers(call.services.db).list(patient.id));
}

void addMember(Call &call) {
  const User patient = requirePatient(call);
  const NewMember member = FamilyMembers::checked(patient.id, call.jsonObject());
  Db &db = call.services.db;
  call.ok(db.transaction([&] { return FamilyMembers(db).add(member); }), text::memberAdded, 201);
}

std::int64_t ownMember(Call &call, const std::string &dependentId) {
  const User patient = requirePatient(call);
  const auto member = FamilyMembers(call.services.db).ownMember(patient.id, dependentId);
  if (!member)
    throw ApiError(404, text::memberNotFound);
  return *member;
}

void memberFile(Call &call) {
  const std::int64_t member = ownMember(call, call.param("dependentId"));
  call.ok(FamilyMembers(call.services.db).file(member));
}

void schedule(Call &call) {
  const std::string memberId = trimmed(call.query("patient_id").value_or(""));
  if (memberId.empty()) {
    const User patient = requirePatient(call);
    call.ok(Vaccinations(call.services.db).forPatient(patient.id));
    return;
  }
  const std::int64_t member = ownMember(call, memberId);
  call.ok(Vaccinations(call.services.db).forMember(member));
}

}  // namespace

void family::routes(Router &api, Router &) {
  api.add("GET", "/api/patient/family/", listMembers);
  api.add("POST", "/api/patient/family/", addMember);
  api.add("GET", "/api/patient/family/{dependentId}/dossier/", memberFile);
  api.add("GET", "/api/patient/vaccinations/", schedule);
}

}  // namespace qelora::sandbox
