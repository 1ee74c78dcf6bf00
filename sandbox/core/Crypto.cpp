#include "Crypto.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace qelora::sandbox::crypto {
namespace {

constexpr int kIterations = 100000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;

std::string pbkdf2(std::string_view password, std::string_view salt, int iterations) {
  std::array<unsigned char, kHashBytes> out{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char *>(salt.data()), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1)
    throw std::runtime_error("PKCS5_PBKDF2_HMAC failed");
  return std::string(reinterpret_cast<const char *>(out.data()), out.size());
}

}  // namespace

std::string toHex(std::string_view bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const unsigned char c : bytes) {
    hex.push_back(digits[c >> 4]);
    hex.push_back(digits[c & 0x0f]);
  }
  return hex;
}

std::string randomHex(std::size_t bytes) {
  std::vector<unsigned char> buffer(bytes);
  if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
    throw std::runtime_error("RAND_bytes failed");
  return toHex(std::string_view(reinterpret_cast<const char *>(buffer.data()), buffer.size()));
}

std::string sha256Hex(std::string_view data) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char *>(data.data()), data.size(), digest.data());
  return toHex(std::string_view(reinterpret_cast<const char *>(digest.data()), digest.size()));
}

std::string hmacSha256Hex(std::string_view key, std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char *>(data.data()), data.size(), mac.data(), &length))
    throw std::runtime_error("HMAC failed");
  return toHex(std::string_view(reinterpret_cast<const char *>(mac.data()), length));
}

bool constantTimeEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string hashPassword(std::string_view password) {
  std::array<unsigned char, kSaltBytes> salt{};
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
    throw std::runtime_error("RAND_bytes failed");
  const std::string saltBytes(reinterpret_cast<const char *>(salt.data()), salt.size());
  return "pbkdf2_sha256$" + std::to_string(kIterations) + "$" + toHex(saltBytes) + "$" +
         toHex(pbkdf2(password, saltBytes, kIterations));
}

bool verifyPassword(std::string_view password, const std::string &stored) {
  // Split "scheme$iterations$salt$hash".
  std::vector<std::string_view> parts;
  std::string_view rest = stored;
  for (std::size_t pos; (pos = rest.find('$')) != std::string_view::npos; rest.remove_prefix(pos + 1))
    parts.push_back(rest.substr(0, pos));
  parts.push_back(rest);
  if (parts.size() != 4 || parts[0] != "pbkdf2_sha256")
    return false;

  int iterations = 0;
  const auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
  if (ec != std::errc() || end != parts[1].data() + parts[1].size() || iterations <= 0)
    return false;

  std::string salt;
  for (std::size_t i = 0; i + 1 < parts[2].size(); i += 2) {
    unsigned value = 0;
    const auto r = std::from_chars(parts[2].data() + i, parts[2].data() + i + 2, value, 16);
    if (r.ec != std::errc())
      return false;
    salt.push_back(static_cast<char>(value));
  }
  return constantTimeEquals(toHex(pbkdf2(password, salt, iterations)), parts[3]);
}

}  // namespace qelora::sandbox::crypto
