#pragma once

#include <chrono>
#include <string>

namespace httplib {
struct Request;
}

namespace qelora::sandbox {

enum class SignatureResult {
  Valid,
  Missing,       // no X-Timestamp or no X-Request-Signature
  BadTimestamp,  // not a decimal number of milliseconds, or more than 5 minutes off
  Mismatch,
};

// The platform's request signature: X-Request-Signature holds the lowercase hex
// HMAC-SHA256, keyed with the shared signing key, of X-Timestamp + "." + the raw
// body. A multipart request (X-Is-Multipart: true) is signed over an empty body.
class SignatureCheck {
public:
  explicit SignatureCheck(std::string key) : m_key(std::move(key)) {}

  SignatureResult check(const httplib::Request &request, std::chrono::system_clock::time_point now) const;
  std::string sign(const std::string &timestamp, const std::string &body) const;

  static constexpr std::chrono::minutes maxSkew{5};

private:
  std::string m_key;
};

}  // namespace qelora::sandbox
