#include "Signature.h"

#include <charconv>

#include <httplib.h>

#include "Crypto.h"

namespace qelora::sandbox {

std::string SignatureCheck::sign(const std::string &timestamp, const std::string &body) const {
  return crypto::hmacSha256Hex(m_key, timestamp + "." + body);
}

SignatureResult SignatureCheck::check(const httplib::Request &request,
                                      std::chrono::system_clock::time_point now) const {
  if (!request.has_header("X-Timestamp") || !request.has_header("X-Request-Signature"))
    return SignatureResult::Missing;

  const std::string timestamp = request.get_header_value("X-Timestamp");
  long long millis = 0;
  const char *begin = timestamp.data();
  const char *end = begin + timestamp.size();
  // Only plain decimal digits: no sign, no spaces, at most 15 digits.
  if (timestamp.empty() || timestamp.size() > 15 ||
      timestamp.find_first_not_of("0123456789") != std::string::npos)
    return SignatureResult::BadTimestamp;
  if (const auto r = std::from_chars(begin, end, millis); r.ec != std::errc() || r.ptr != end)
    return SignatureResult::BadTimestamp;

  // Compared in milliseconds: a 15-digit count of milliseconds does not fit
  // the clock's nanoseconds, and converting it would overflow.
  const long long nowMillis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const long long skew = nowMillis > millis ? nowMillis - millis : millis - nowMillis;
  if (skew > std::chrono::duration_cast<std::chrono::milliseconds>(maxSkew).count())
    return SignatureResult::BadTimestamp;

  // The empty-body rule holds only for bodies that really are multipart forms.
  const bool multipart =
      request.get_header_value("X-Is-Multipart") == "true" && request.is_multipart_form_data();
  const std::string expected = sign(timestamp, multipart ? std::string() : request.body);
  return crypto::constantTimeEquals(expected, request.get_header_value("X-Request-Signature"))
             ? SignatureResult::Valid
             : SignatureResult::Mismatch;
}

}  // namespace qelora::sandbox
