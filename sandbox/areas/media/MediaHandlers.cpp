// Uploaded and generated files, served without sign-in under /media/.
#include <fstream>
#include <sstream>

#include <httplib.h>

#include "MediaArea.h"
#include "core/Call.h"
#include "core/MediaStore.h"
#include "core/Router.h"
#include "core/Services.h"

namespace qelora::sandbox {
namespace {

// Reads the whole file into memory before replying, so a failed read can still become a 404.
void getMedia(Call &call) {
  const auto file = call.services.media.resolve(call.param("*"));
  if (!file)
    throw ApiError(404, text::notFound);
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  // Catches a file that resolved but could not be opened. An empty file does not fail here, as
  // only the output stream notices that nothing was copied.
  if (!in)
    throw ApiError(404, text::notFound);
  call.response.status = 200;
  call.response.set_content(content.str(), MediaStore::contentType(*file));
}

}  // namespace

void media::routes(Router &api, Router &) {
  api.add("GET", "/media/*", getMedia);
}

}  // namespace qelora::sandbox
