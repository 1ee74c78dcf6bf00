/*
 * Issues random session tokens and finds their user again. Only a token's SHA-256 digest is
 * stored, so lookup hashes what the client sends and matches digest, kind and expiry together; a
 * refresh token therefore never passes as an access token.
 */
#include "Auth.h"

#include "core/Crypto.h"
#include "core/Dates.h"
#include "core/Db.h"

namespace qelora::sandbox {
std::string Auth::store(std::int64_t userId, const char *kind, std::chrono::seconds ttl) {
  const std::string token = crypto::randomHex(32);
  const std::int64_t expires = nowMillis() + std::chrono::milliseconds(ttl).count();
  m_db.execute("INSERT INTO tokens (digest, kind, user_id, expires_at) VALUES (?, ?, ?, ?)",
               {crypto::sha256Hex(token), std::string(kind), userId, expires});
  return token;
}

std::optional<std::int64_t> Auth::lookup(const std::string &token, const char *kind) {
  if (token.empty())
    return std::nullopt;
  const auto row =
      m_db.queryOne("SELECT user_id FROM tokens WHERE digest = ? AND kind = ? AND expires_at > ?",
                    {crypto::sha256Hex(token), std::string(kind), nowMillis()});
  if (!row)
    return std::nullopt;
  return row->at("user_id").get<std::int64_t>();
}

TokenPair Auth::issue(std::int64_t userId) {
  // lookup already ignores expired tokens; this only keeps the table from growing.
  m_db.execute("DELETE FROM tokens WHERE expires_at <= ?", {nowMillis()});
  return {store(userId, "access", m_accessTtl), store(userId, "refresh", m_refreshTtl)};
}

std::optional<std::int64_t> Auth::userForAccess(const std::string &token) {
  return lookup(token, "access");
}

// The refresh token keeps its row and expiry, so it can renew again until it runs out.
std::optional<std::string> Auth::renewAccess(const std::string &refreshToken) {
  const auto userId = lookup(refreshToken, "refresh");
  if (!userId)
    return std::nullopt;
  return store(*userId, "access", m_accessTtl);
}

}  // namespace qelora::sandbox
