#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Reply.h"

namespace qelora::sandbox {

// Shape of the api/token/refresh/ reply while a fault says so.
enum class RefreshReply {
  Top,     // {"access": ..., "refresh": ...}
  Data,    // {"data": {"access": ...}}
  None,    // 200 {"status": "success"} without any access token
  Refuse,  // 401 as for an invalid refresh token
};

// A fault injected by tests. Body of POST /__admin/fault and of --fault:
//   {"delay_ms": N, "drop": bool, "drop_mid_reply": bool, "html500": bool,
//    "malformed_json": bool, "envelope_error": bool, "refuse_tokens": bool,
//    "refresh_reply": "top"|"data"|"none"|"refuse",
//    "paths": ["api/profile/", ...], "times": N}
// Every key is optional; {} clears the fault. Note for "drop": Qt resends a
// request whose connection closed before any reply byte (up to three times),
// so a Qt client only sees the failure when every attempt is dropped.
// "drop_mid_reply" lets the handler run, then sends the status line, the
// headers (with the full Content-Length) and the first half of the body, and
// closes the connection. "malformed_json" answers 200 with a JSON content type
// and a body that is not valid JSON, without running the handler.
struct Fault {
  int delayMs = 0;
  bool drop = false;
  bool dropMidReply = false;
  bool html500 = false;
  bool malformedJson = false;
  bool envelopeError = false;  // 200 with {"status": "error", "message": ...}
  bool refuseTokens = false;
  RefreshReply refreshReply = RefreshReply::Top;
  std::vector<std::string> paths;  // prefixes of the path without its leading "/"; empty: all
  std::optional<int> times;        // matching requests left; none: until replaced

  bool empty() const;
  Json toJson() const;
  // Nothing (and `error` set) when a key is unknown or has the wrong type.
  static std::optional<Fault> fromJson(const Json &json, std::string &error);
};

// Effects that act on the transport or stand in for the handler's reply.
struct TransportFault {
  int delayMs = 0;
  bool drop = false;
  bool dropMidReply = false;
  bool html500 = false;
  bool malformedJson = false;
  bool envelopeError = false;
};

// The fault as seen by one request: the first effect that applies to it
// counts the request and keeps a copy, so its later effects (for example a
// delay and then refused tokens) come from the same fault.
struct FaultTicket {
  explicit FaultTicket(std::string requestPath) : path(std::move(requestPath)) {}
  std::string path;
  bool counted = false;
  Fault fault;
};

// The active fault. A request uses up one of `times` when the fault changes
// anything about it: delay, drop, drop_mid_reply, html500, malformed_json and
// envelope_error change every request whose path
// matches; refuse_tokens only requests that need a signed-in patient;
// refresh_reply only the token renewal. Checking and counting happen under one
// lock, so with `times: N` exactly N requests are affected.
class Faults {
public:
  void set(Fault fault);
  Fault current() const;

  TransportFault takeTransport(FaultTicket &ticket);
  bool takeRefuseTokens(FaultTicket &ticket);
  RefreshReply takeRefreshReply(FaultTicket &ticket);

private:
  template <class Applies>
  std::optional<Fault> take(FaultTicket &ticket, Applies applies);
  bool matches(const std::string &path) const;

  mutable std::mutex m_mutex;
  Fault m_fault;
};

}  // namespace qelora::sandbox
