#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "Reply.h"

namespace httplib {
struct Request;
}

namespace qelora::sandbox {

// The API requests the server received, in order, for tests to inspect
// (GET /__admin/requests). Each entry:
//   {"method", "path" (without its leading "/"), "query": {key: value}, "headers": {lowercase name: value},
//    "body": raw body text (at most 64 KB), "form": {field: value} and
//    "files": [{"name", "filename", "content_type", "size"}] for multipart bodies,
//    "signature_ok": true|false|null, "status": reply status or null when dropped}
class RequestLog {
public:
  static constexpr std::size_t maxBody = 64 * 1024;
  static constexpr std::size_t maxEntries = 10000;

  // signatureOk: nothing for methods that are not signed.
  void record(const httplib::Request &request, std::optional<bool> signatureOk, std::optional<int> status);
  Json entries() const;
  void clear();

private:
  mutable std::mutex m_mutex;
  std::deque<Json> m_entries;
};

}  // namespace qelora::sandbox
