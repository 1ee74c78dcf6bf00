// The test channel's fault switch and request log (loopback only, neither
// signed nor logged):
//   POST   /__admin/fault     body: a fault (see core/Faults.h); {} clears it
//   GET    /__admin/fault     the active fault
//   DELETE /__admin/fault     clears the fault
//   GET    /__admin/requests  the request log as a JSON list (see core/RequestLog.h)
//   DELETE /__admin/requests  empties the log
// Replies are {"status": "success", "data": ...} or 400 {"status": "error",
// "message": "..."} for a malformed body.
#include <httplib.h>

#include "FaultsArea.h"
#include "core/Call.h"
#include "core/Faults.h"
#include "core/RequestLog.h"
#include "core/Router.h"
#include "core/Services.h"

namespace qelora::sandbox {
namespace {

void setFault(Call &call) {
  std::string error;
  auto fault = Fault::fromJson(adminBody(call), error);
  if (!fault)
    throw ApiError(400, error);
  call.services.faults.set(std::move(*fault));
  call.ok(call.services.faults.current().toJson());
}

void getFault(Call &call) {
  call.ok(call.services.faults.current().toJson());
}

void clearFault(Call &call) {
  call.services.faults.set(Fault{});
  call.ok(Json::object());
}

void getRequests(Call &call) {
  call.reply(200, call.services.requests.entries());
}

void clearRequests(Call &call) {
  call.services.requests.clear();
  call.ok(Json::object());
}

}  // namespace

void faults::routes(Router &, Router &admin) {
  admin.add("POST", "/__admin/fault", setFault);
  admin.add("GET", "/__admin/fault", getFault);
  admin.add("DELETE", "/__admin/fault", clearFault);
  admin.add("GET", "/__admin/requests", getRequests);
  admin.add("DELETE", "/__admin/requests", clearRequests);
}

}  // namespace qelora::sandbox
