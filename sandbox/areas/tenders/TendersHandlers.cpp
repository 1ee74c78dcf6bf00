// The drug tenders.
//   GET  /commerce/api/tenders/rfq/   the open requests, newest first, each with its quotes (public)
//   POST /commerce/api/tenders/rfq/   a new request of the signed-in patient; 201 with it, or 400 with the Arabic refusal
#include <httplib.h>

#include "Tenders.h"
#include "TendersArea.h"
#include "areas/auth/Session.h"
#include "core/Call.h"
#include "core/Dates.h"
#include "core/Db.h"
#include "core/Router.h"
#include "core/Services.h"

namespace qelora::sandbox {
namespace {

void listRequests(Call &call) {
  call.ok(Tenders(call.services.db).openRequests(formatDate(localToday())));
}

void publishRequest(Call &call) {
  const User patient = requirePatient(call);
  const Json body = call.jsonObject();
  Db &db = call.services.db;
  call.ok(db.transaction([&] { return Tenders(db).publish(patient, body, tenderTimeNow()); }), text::rfqPublished,
          201);
}

}  // namespace

void tenders::routes(Router &api, Router &) {
  api.add("GET", "/commerce/api/tenders/rfq/", listRequests);
  api.add("POST", "/commerce/api/tenders/rfq/", publishRequest);
}

}  // namespace qelora::sandbox
