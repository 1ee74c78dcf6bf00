// The test channel under /__admin/ (loopback only, neither signed nor logged):
//   POST   /__admin/fault     body: a fault (see Faults.h); {} clears it
//   GET    /__admin/fault     the active fault
//   DELETE /__admin/fault     clears the fault
//   GET    /__admin/requests  the request log as a JSON list (see RequestLog.h)
//   DELETE /__admin/requests  empties the log
//   POST   /__admin/branding  {"data": {...}}: the branding reply's "data";
//                             {"reply": <any JSON>, "status_code": N}: the whole
//                             reply and its status (200 when not given);
//                             {}: back to the built-in branding
// Replies are {"status": "success", "data": ...} or 400 {"status": "error",
// "message": "..."} for a malformed body.
#include <httplib.h>

#include "Branding.h"
#include "Call.h"
#include "Faults.h"
#include "Handlers.h"
#include "RequestLog.h"
#include "Router.h"
#include "Services.h"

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

void setBranding(Call &call) {
  const Json body = adminBody(call);
  auto &branding = call.services.branding;
  if (body.contains("reply")) {
    const Json status = body.value("status_code", Json(200));
    if (!status.is_number_integer() || status.get<int>() < 100 || status.get<int>() > 599)
      throw ApiError(400, "\"status_code\" must be an HTTP status");
    branding.setReply(status.get<int>(), body["reply"]);
  } else if (body.contains("data")) {
    branding.setData(body["data"]);
  } else if (body.empty()) {
    branding.reset();
  } else {
    throw ApiError(400, "expected {\"data\": ...}, {\"reply\": ..., \"status_code\": N} or {}");
  }
  call.ok(branding.current().body);
}

}  // namespace

void registerAdminHandlers(Router &router) {
  router.add("POST", "/__admin/fault", setFault);
  router.add("GET", "/__admin/fault", getFault);
  router.add("DELETE", "/__admin/fault", clearFault);
  router.add("GET", "/__admin/requests", getRequests);
  router.add("DELETE", "/__admin/requests", clearRequests);
  router.add("POST", "/__admin/branding", setBranding);
}

}  // namespace qelora::sandbox
