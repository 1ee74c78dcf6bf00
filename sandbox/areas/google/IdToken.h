#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "core/Reply.h"

namespace qelora::sandbox {

// Base64 with the URL alphabet and no padding (RFC 4648 section 5).
std::string base64UrlEncode(std::string_view bytes);
// Nothing when `text` has characters outside the alphabet, padding, or a
// length that no encoding produces.
std::optional<std::string> base64UrlDecode(std::string_view text);

// SHA-256 of `data` as raw bytes.
std::string sha256(std::string_view data);

// The ID tokens of the sandbox's Google provider: compact JWTs signed with
// HS256 under a key drawn at random when the server starts, so that no token
// outlives the process that issued it.
class IdTokenSigner {
public:
  explicit IdTokenSigner(std::string issuer);

  const std::string &issuer() const { return m_issuer; }

  // A token for `claims` (an object) with "iss", "iat" and "exp" (iat +
  // lifetime) added where `claims` does not set them.
  std::string sign(const Json &claims, std::chrono::system_clock::time_point now) const;

  // The claims of a token signed with this key for `audience` and not expired
  // at `now`; nothing for anything else.
  std::optional<Json> verify(std::string_view token, const std::string &audience,
                             std::chrono::system_clock::time_point now) const;

  static constexpr std::chrono::seconds lifetime{3600};

private:
  std::string mac(std::string_view signingInput) const;

  std::string m_issuer;
  std::string m_key;
};

}  // namespace qelora::sandbox
