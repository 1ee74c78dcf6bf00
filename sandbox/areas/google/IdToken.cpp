/*
 * Issues and checks compact JWTs signed with HMAC-SHA-256, on top of its own unpadded base64url
 * coder. Signing adds default claims, encodes header and payload, and appends the MAC of that
 * exact text; verifying recomputes the MAC before it parses anything, then checks algorithm,
 * issuer, audience, expiry and subject in turn. Both directions share a random key made in the
 * constructor, so only the signer object that issued a token, or a copy of it, can verify it.
 */
#include "IdToken.h"

#include <array>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "core/Crypto.h"

namespace qelora::sandbox {
namespace {

// A character's position is its 6-bit value; alphabetIndex must stay the exact inverse of this
// order.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::size_t kKeyBytes = 32;

int alphabetIndex(char c) {
  if (c >= 'A' && c <= 'Z')
    return c - 'A';
  if (c >= 'a' && c <= 'z')
    return c - 'a' + 26;
  if (c >= '0' && c <= '9')
    return c - '0' + 52;
  if (c == '-')
    return 62;
  if (c == '_')
    return 63;
  // Covers '=', '+' and '/' as well, so padded or standard base64 is refused.
  return -1;
}

std::int64_t epochSeconds(std::chrono::system_clock::time_point time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// Insists on an object because verify goes on to look up keys with value(), which throws on other
// JSON types.
std::optional<Json> decodeJsonPart(std::string_view part) {
  const auto bytes = base64UrlDecode(part);
  if (!bytes)
    return std::nullopt;
  auto json = parseJson(*bytes);
  if (!json || !json->is_object())
    return std::nullopt;
  return json;
}

// A JWT audience may be one string or an array of them. A missing claim arrives as null and
// matches nothing.
bool audienceMatches(const Json &aud, const std::string &audience) {
  if (aud.is_string())
    return aud.get<std::string>() == audience;
  if (aud.is_array()) {
    for (const auto &entry : aud)
      if (entry.is_string() && entry.get<std::string>() == audience)
        return true;
  }
  return false;
}

}  // namespace

std::string base64UrlEncode(std::string_view bytes) {
  std::string out;
  // Rounds 4n/3 up: 1 byte needs 2 characters, 2 need 3, 3 need 4.
  out.reserve((bytes.size() * 4 + 2) / 3);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The casts stop a signed char above 0x7f from spreading its sign over the other bytes. "Man"
    // becomes 0x4D616E and then "TWFu".
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(kAlphabet[(v >> 6) & 63]);
    out.push_back(kAlphabet[v & 63]);
  }
  const std::size_t rest = bytes.size() - i;
  // Eight bits take two characters, the last four bits being zero: "M" gives "TQ".
  if (rest == 1) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
  } else if (rest == 2) {
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
    out.push_back(kAlphabet[(v >> 18) & 63]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(kAlphabet[(v >> 6) & 63]);
  }
  return out;
}

std::optional<std::string> base64UrlDecode(std::string_view text) {
  // A single leftover character carries six bits, too few for a byte.
  if (text.size() % 4 == 1)
    return std::nullopt;
  std::string out;
  out.reserve(text.size() * 3 / 4);
  unsigned buffer = 0;
  int bits = 0;
  for (const char c : text) {
    const int value = alphabetIndex(c);
    if (value < 0)
      return std::nullopt;
    // Bits already written stay in `buffer` and drift off the top; only the lowest `bits` of them
    // still count.
    buffer = (buffer << 6) | static_cast<unsigned>(value);
    bits += 6;
    if (bits >= 8) {
      // After two characters 12 bits are held: one byte goes out and 4 bits wait for the next
      // character.
      bits -= 8;
      out.push_back(static_cast<char>((buffer >> bits) & 0xff));
    }
  }
  // Leftover bits must be zero, so that every byte string has one encoding.
  if ((buffer & ((1u << bits) - 1)) != 0)
    return std::nullopt;
  return out;
}

// Returns 32 raw bytes, not hex text.
std::string sha256(std::string_view data) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char *>(data.data()), data.size(), digest.data());
  return std::string(reinterpret_cast<const char *>(digest.data()), digest.size());
}

IdTokenSigner::IdTokenSigner(std::string issuer) : m_issuer(std::move(issuer)) {
  std::array<unsigned char, kKeyBytes> key{};
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1)
    throw std::runtime_error("RAND_bytes failed");
  m_key.assign(reinterpret_cast<const char *>(key.data()), key.size());
}

// HMAC reports the real length, 32 bytes for SHA-256, so the larger buffer is cut to it.
std::string IdTokenSigner::mac(std::string_view signingInput) const {
  std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), m_key.data(), static_cast<int>(m_key.size()),
            reinterpret_cast<const unsigned char *>(signingInput.data()), signingInput.size(), out.data(), &length))
    throw std::runtime_error("HMAC failed");
  return std::string(reinterpret_cast<const char *>(out.data()), length);
}

std::string IdTokenSigner::sign(const Json &claims, std::chrono::system_clock::time_point now) const {
  const std::int64_t issuedAt = epochSeconds(now);
  Json payload = {{"iss", m_issuer}, {"iat", issuedAt}, {"exp", issuedAt + lifetime.count()}};
  // Merged after the defaults, so an "iss", "iat" or "exp" in `claims` wins.
  payload.update(claims);
  const Json header = {{"alg", "HS256"}, {"typ", "JWT"}};
  const std::string input = base64UrlEncode(header.dump()) + "." + base64UrlEncode(payload.dump());
  return input + "." + base64UrlEncode(mac(input));
}

std::optional<Json> IdTokenSigner::verify(std::string_view token, const std::string &audience,
                                          std::chrono::system_clock::time_point now) const {
  const auto firstDot = token.find('.');
  const auto lastDot = token.rfind('.');
  // Asks for two separate dots. A third would land in the payload part, where the decoder refuses
  // it.
  if (firstDot == std::string_view::npos || firstDot == lastDot)
    return std::nullopt;
  const std::string_view input = token.substr(0, lastDot);
  const std::string_view signature = token.substr(lastDot + 1);

  // The signature first: nothing of an unsigned token is looked at.
  const auto given = base64UrlDecode(signature);
  if (!given || !crypto::constantTimeEquals(*given, mac(input)))
    return std::nullopt;

  const auto header = decodeJsonPart(token.substr(0, firstDot));
  // The null default makes a missing "alg" compare unequal instead of throwing.
  if (!header || header->value("alg", Json()) != "HS256")
    return std::nullopt;
  auto claims = decodeJsonPart(token.substr(firstDot + 1, lastDot - firstDot - 1));
  if (!claims)
    return std::nullopt;

  const Json &c = *claims;
  if (c.value("iss", Json()) != m_issuer || !audienceMatches(c.value("aud", Json()), audience))
    return std::nullopt;
  const Json exp = c.value("exp", Json());
  // A token is already expired at its "exp" second: issued at 1000 it expires at 4600, so 4599
  // passes and 4600 does not.
  if (!exp.is_number_integer() || exp.get<std::int64_t>() <= epochSeconds(now))
    return std::nullopt;
  const Json sub = c.value("sub", Json());
  // patientForGoogle reads "sub" as a string without checking again, so this test must stay.
  if (!sub.is_string() || sub.get<std::string>().empty())
    return std::nullopt;
  return claims;
}

}  // namespace qelora::sandbox
