/*
 * Turns each request into a self-contained JSON entry and keeps the latest ones in a bounded
 * queue. record() decodes the query, lowercases the header names, shortens the body and summarises
 * multipart parts, then appends the entry under the mutex. entries() and clear() take the same
 * mutex, so request threads can record while another reads.
 */
#include "RequestLog.h"

#include "Text.h"

#include <algorithm>

#include <httplib.h>

namespace qelora::sandbox {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 can be as plain char.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Repeated keys are joined with ", " as HTTP allows for headers.
void addJoined(Json &object, const std::string &key, const std::string &value) {
  if (object.contains(key))
    object[key] = object[key].get<std::string>() + ", " + value;
  else
    object[key] = value;
}

// Decodes form-style text: "%2F" gives 2 * 16 + 15 = 47, a "/". A "%" without two hex digits after
// it is copied as it stands, so malformed input never fails.
std::string percentDecoded(const std::string &text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out.push_back(' ');
    } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
               hexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      // Skips the two digits just used; the loop's own increment passes the "%".
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// The query string of the request target only: httplib also puts the fields
// of a form-encoded body into Request::params.
Json queryOf(const std::string &target) {
  Json query = Json::object();
  const auto mark = target.find('?');
  if (mark == std::string::npos)
    return query;
  const std::string text = target.substr(mark + 1);
  std::size_t start = 0;
  while (start < text.size()) {
    // With no further "&", find returns npos and min turns it into the text's end, so the last
    // pair needs no special case.
    const auto amp = std::min(text.find('&', start), text.size());
    const std::string pair = text.substr(start, amp - start);
    if (!pair.empty()) {
      // Splitting comes before decoding, so an encoded "&" or "=" stays part of its key or value.
      // "a=1&a=2&b" gives a as "1, 2" and b as an empty string.
      const auto eq = pair.find('=');
      addJoined(query, percentDecoded(pair.substr(0, eq)),
                eq == std::string::npos ? std::string() : percentDecoded(pair.substr(eq + 1)));
    }
    start = amp + 1;
  }
  return query;
}

}  // namespace

void RequestLog::record(const httplib::Request &request, std::optional<bool> signatureOk,
                        std::optional<int> status) {
  // The path as the client names it, without the leading "/" (as in fault paths).
  const std::string path = request.path.starts_with('/') ? request.path.substr(1) : request.path;
  Json entry = {{"method", request.method}, {"path", path}};

  entry["query"] = queryOf(request.target);

  Json headers = Json::object();
  for (const auto &[name, value] : request.headers)
    if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_"))  // added by httplib itself
      addJoined(headers, lower(name), value);
  entry["headers"] = std::move(headers);

  // The limit counts bytes, so the cut may fall inside a UTF-8 character; sendJson replaces such a
  // fragment when it writes the entry.
  entry["body"] = request.body.substr(0, maxBody);
  if (request.is_multipart_form_data()) {
    Json form = Json::object();
    Json files = Json::array();
    for (const auto &[name, part] : request.files) {
      // A part without a filename counts as a plain field and keeps its text; for a file only the
      // metadata and full size are kept.
      if (part.filename.empty())
        addJoined(form, name, part.content.substr(0, maxBody));
      else
        files.push_back({{"name", name},
                         {"filename", part.filename},
                         {"content_type", part.content_type},
                         {"size", part.content.size()}});
    }
    entry["form"] = std::move(form);
    entry["files"] = std::move(files);
  }
  // Null is distinct from false here: it means no signature result was given, not that a check
  // failed.
  entry["signature_ok"] = signatureOk ? Json(*signatureOk) : Json(nullptr);
  entry["status"] = status ? Json(*status) : Json(nullptr);

  // The entry is complete by now, so the lock is held only for the queue update and not for the
  // parsing.
  std::lock_guard lock(m_mutex);
  m_entries.push_back(std::move(entry));
  // Each call adds one entry, so dropping one, the oldest, is enough to restore the limit.
  if (m_entries.size() > maxEntries)
    m_entries.pop_front();
}

Json RequestLog::entries() const {
  std::lock_guard lock(m_mutex);
  // Copies the entries while locked, so the caller's list is unaffected by later record() or
  // clear() calls.
  Json list = Json::array();
  for (const auto &entry : m_entries)
    list.push_back(entry);
  return list;
}

void RequestLog::clear() {
  std::lock_guard lock(m_mutex);
  m_entries.clear();
}

}  // namespace qelora::sandbox
