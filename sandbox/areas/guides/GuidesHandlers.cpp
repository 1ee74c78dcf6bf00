// The public medical guides; no sign-in needed.
//   GET /api/catalog/medications/   {"status":"success","data":[...]} every medication;
//                                   with ?page=N, a page of 100: {"count","next","previous","results"}
//   GET /api/catalog/diagnoses/     every disease with its "icd_10_code"
//   GET /api/catalog/procedures/    every procedure with its "procedure_type" and "cost"
#include <httplib.h>

#include <algorithm>
#include <string>

#include "GuideCatalogs.h"
#include "GuidesArea.h"
#include "core/Call.h"
#include "core/Reply.h"
#include "core/Router.h"

namespace qelora::sandbox {
namespace {

// Page N covers the indexes from (N - 1) * pageSize up to, but not including, N * pageSize.
constexpr int pageSize = 100;

// The whole reply is written once and its bytes served from then on.
void sendCached(Call &call, const std::string &bytes) {
  // Goes around call.ok, so the bytes must already hold the success envelope that replyOf puts on.
  call.response.status = 200;
  call.response.set_content(bytes, "application/json; charset=utf-8");
}

std::string replyOf(const guides::Json &list) {
  return successEnvelope(list).dump(-1, ' ', false, guides::Json::error_handler_t::replace);
}

const guides::Json &medicationList() {
  // Built on the first call and shared by the paged and the full reply; C++ runs this
  // initialisation once even when requests arrive together.
  static const guides::Json list = guides::medications();
  return list;
}

void listMedications(Call &call) {
  if (const auto page = call.query("page")) {
    int number = 1;
    try {
      // stoi throws when no number leads the text or it does not fit an int; both give page 1, as
      // do 0 and negatives through max.
      number = std::max(1, std::stoi(*page));
    } catch (const std::exception &) {
      number = 1;
    }
    const guides::Json &all = medicationList();
    const size_t from = size_t(number - 1) * pageSize;
    guides::Json results = guides::Json::array();
    for (size_t i = from; i < all.size() && i < from + pageSize; ++i)
      results.push_back(all[i]);
    // With 10,240 entries, page 103 starts at 10,200, holds 40 and has a null "next"; page 104 is
    // an empty list, not an error.
    const bool more = from + pageSize < all.size();
    guides::Json data = {{"count", all.size()},
                         {"next", more ? guides::Json("/api/catalog/medications/?page=" + std::to_string(number + 1))
                                       : guides::Json(nullptr)},
                         {"previous", number > 1 ? guides::Json("/api/catalog/medications/?page=" +
                                                                std::to_string(number - 1))
                                                 : guides::Json(nullptr)},
                         {"results", std::move(results)}};
    call.ok(std::move(data));
    return;
  }
  // Serialised on the first request without "page", then reused until the process ends.
  static const std::string bytes = replyOf(medicationList());
  sendCached(call, bytes);
}

void listDiagnoses(Call &call) {
  static const std::string bytes = replyOf(guides::diagnoses());
  sendCached(call, bytes);
}

void listProcedures(Call &call) {
  static const std::string bytes = replyOf(guides::procedures());
  sendCached(call, bytes);
}

}  // namespace

void guides::routes(Router &api, Router &) {
  api.add("GET", "/api/catalog/medications/", listMedications);
  api.add("GET", "/api/catalog/diagnoses/", listDiagnoses);
  api.add("GET", "/api/catalog/procedures/", listProcedures);
}

}  // namespace qelora::sandbox
