// The clinic branding, which needs no sign-in, and its admin switch:
//   GET  /api/public/branding/  the branding reply
//   POST /__admin/branding      {"data": {...}}: the branding reply's "data";
//                               {"reply": <any JSON>, "status_code": N}: the whole
//                               reply and its status (200 when not given);
//                               {}: back to the built-in branding
// The admin reply is {"status": "success", "data": ...} or 400 {"status":
// "error", "message": "..."} for a malformed body.
#include <httplib.h>

#include "Branding.h"
#include "BrandingArea.h"
#include "core/Call.h"
#include "core/Router.h"
#include "core/Services.h"

namespace qelora::sandbox {
namespace {

// One branding for every clinic; the optional "clinic_id" query is accepted
// and can be checked in the request log.
void getBranding(Call &call) {
  const Branding::Reply reply = call.services.branding.current();
  call.reply(reply.status, reply.body);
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

void branding::routes(Router &api, Router &admin) {
  api.add("GET", "/api/public/branding/", getBranding);
  admin.add("POST", "/__admin/branding", setBranding);
}

}  // namespace qelora::sandbox
