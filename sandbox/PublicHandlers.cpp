// Endpoints that need no sign-in: the clinic branding and uploaded media.
#include <fstream>
#include <sstream>

#include <httplib.h>

#include "Branding.h"
#include "Call.h"
#include "Handlers.h"
#include "MediaStore.h"
#include "Router.h"
#include "Services.h"

namespace qelora::sandbox {
namespace {

// One branding for every clinic; the optional "clinic_id" query is accepted
// and can be checked in the request log.
void getBranding(Call &call) {
  const Branding::Reply reply = call.services.branding.current();
  call.reply(reply.status, reply.body);
}

void getMedia(Call &call) {
  const auto file = call.services.media.resolve(call.param("*"));
  if (!file)
    throw ApiError(404, text::notFound);
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  if (!in)
    throw ApiError(404, text::notFound);
  call.response.status = 200;
  call.response.set_content(content.str(), MediaStore::contentType(*file));
}

}  // namespace

void registerPublicHandlers(Router &router) {
  router.add("GET", "/api/public/branding/", getBranding);
  router.add("GET", "/media/*", getMedia);
}

}  // namespace qelora::sandbox
