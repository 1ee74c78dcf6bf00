#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace qelora::sandbox {

class Db;

struct TokenPair {
  std::string access;
  std::string refresh;
};

// Opaque random bearer tokens with an expiry, kept in the tokens table.
class Auth {
public:
  Auth(Db &db, std::chrono::seconds accessTtl, std::chrono::seconds refreshTtl)
      : m_db(db), m_accessTtl(accessTtl), m_refreshTtl(refreshTtl) {}

  TokenPair issue(std::int64_t userId);
  // The user of a live access token.
  std::optional<std::int64_t> userForAccess(const std::string &token);
  // A new access token for a live refresh token.
  std::optional<std::string> renewAccess(const std::string &refreshToken);

private:
  std::string store(std::int64_t userId, const char *kind, std::chrono::seconds ttl);
  std::optional<std::int64_t> lookup(const std::string &token, const char *kind);

  Db &m_db;
  std::chrono::seconds m_accessTtl;
  std::chrono::seconds m_refreshTtl;
};

}  // namespace qelora::sandbox
