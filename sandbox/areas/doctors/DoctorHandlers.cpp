// The public doctor directory: search with paging, and one doctor's profile
// with working hours.
#include <cctype>

#include <httplib.h>

#include "Doctors.h"
#include "DoctorsArea.h"
#include "core/Call.h"
#include "core/Router.h"
#include "core/Services.h"
#include "core/Text.h"

namespace qelora::sandbox {
namespace {

constexpr std::int64_t kPageSize = 20;
constexpr const char *kNoSuchPage = "الصفحة المطلوبة غير موجودة";

std::string percentEncoded(const std::string &text) {
  static const char *hex = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 0xF]);
    }
  }
  return out;
}

// The list's address for another page, with the same search; page 1 goes
// without a "page" key, as paging links usually do.
std::string pageUrl(const Call &call, std::int64_t page) {
  std::string query;
  for (const char *key : {"q", "specialty"})
    if (const auto value = call.query(key))
      query += std::string(query.empty() ? "" : "&") + key + "=" + percentEncoded(*value);
  if (page > 1)
    query += std::string(query.empty() ? "" : "&") + "page=" + std::to_string(page);
  std::string url = "https://" + call.request.get_header_value("Host") + "/api/public/doctors/";
  return query.empty() ? url : url + "?" + query;
}

// The list names pictures by their full address, as list serializers with
// the request at hand do; the single doctor's reply keeps the server path.
void withFullPictureAddress(const Call &call, Json &doctor) {
  const auto picture = doctor.find("profile_picture");
  if (picture != doctor.end() && picture->is_string() && picture->get_ref<const std::string &>().starts_with("/"))
    *picture = "https://" + call.request.get_header_value("Host") + picture->get<std::string>();
}

std::int64_t pageNumber(const Call &call) {
  const auto text = call.query("page");
  if (!text)
    return 1;
  const auto page = parseId(*text);
  if (!page)
    throw ApiError(404, kNoSuchPage);
  return *page;
}

// Query: "q" (part of a name or clinic), "specialty" (a key), "page" (20 a page).
void listDoctors(Call &call) {
  const DoctorSearch search{trimmed(call.query("q").value_or("")), trimmed(call.query("specialty").value_or(""))};
  const std::int64_t page = pageNumber(call);

  Doctors doctors(call.services.db);
  const std::int64_t count = doctors.count(search);
  // Page 1 exists even when nothing matches.
  if (page > 1 && page > (count + kPageSize - 1) / kPageSize)
    throw ApiError(404, kNoSuchPage);
  const std::int64_t offset = (page - 1) * kPageSize;

  Json results = Json::array();
  for (auto &doctor : doctors.list(search, offset, kPageSize)) {
    withFullPictureAddress(call, doctor);
    results.push_back(std::move(doctor));
  }
  call.ok({{"count", count},
           {"next", offset + kPageSize < count ? Json(pageUrl(call, page + 1)) : Json(nullptr)},
           {"previous", page > 1 ? Json(pageUrl(call, page - 1)) : Json(nullptr)},
           {"results", std::move(results)}});
}

void doctorSchedules(Call &call) {
  const auto id = parseId(call.param("id"));
  const auto doctor = id ? Doctors(call.services.db).find(*id) : std::nullopt;
  if (!doctor)
    throw ApiError(404, text::noSuchDoctor);
  call.ok(*doctor);
}

}  // namespace

void doctors::routes(Router &api, Router &) {
  api.add("GET", "/api/public/doctors/", listDoctors);
  api.add("GET", "/api/public/doctors/{id}/schedules/", doctorSchedules);
}

}  // namespace qelora::sandbox
