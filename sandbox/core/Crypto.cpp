// The password hash keys SHA-256 through its plain context structure, which
// OpenSSL 3 marks as deprecated in favour of the allocating EVP interface.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "Crypto.h"

#include <array>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace qelora::sandbox::crypto {
namespace {

// Goes into the record that hashPassword writes. verifyPassword takes its count from the record
// instead, so a new value here affects new hashes and leaves existing ones verifiable.
constexpr int kIterations = 100000;
constexpr std::size_t kSaltBytes = 16;
// Read only by the static_assert in pbkdf2; the digest type sets the real output length, so
// changing this stops the build and does not lengthen the hash.
constexpr std::size_t kHashBytes = 32;

// PBKDF2 with HMAC-SHA-256 (RFC 8018), for keys of one hash length. The
// keyed inner and outer SHA-256 states are computed once and copied by value
// for each round; OpenSSL 3's PKCS5_PBKDF2_HMAC allocates and frees digest
// contexts in every one of the 100,000 rounds, which made seeding the demo
// accounts most of the server's start-up.
std::string pbkdf2(std::string_view password, std::string_view salt, int iterations) {
  // HMAC wants a key of exactly one 64-byte SHA-256 block. A password of up to 64 bytes is copied
  // and keeps the zero padding set here; a longer one is replaced by its 32-byte digest, with 32
  // zero bytes after it.
  std::array<unsigned char, SHA256_CBLOCK> key{};
  if (password.size() > key.size())
    SHA256(reinterpret_cast<const unsigned char *>(password.data()), password.size(), key.data());
  else if (!password.empty())
    std::memcpy(key.data(), password.data(), password.size());

  SHA256_CTX inner;
  SHA256_CTX outer;
  std::array<unsigned char, SHA256_CBLOCK> pad{};
  for (std::size_t i = 0; i < pad.size(); ++i)
    pad[i] = key[i] ^ 0x36;
  SHA256_Init(&inner);
  SHA256_Update(&inner, pad.data(), pad.size());
  for (std::size_t i = 0; i < pad.size(); ++i)
    pad[i] = key[i] ^ 0x5c;
  SHA256_Init(&outer);
  SHA256_Update(&outer, pad.data(), pad.size());

  using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;
  // Continues from copies of the two keyed states, so inner and outer stay untouched for the next
  // round. out may be the same array as data, as in the round loop: the input is fully absorbed
  // before the last call writes out.
  const auto hmac = [&](const unsigned char *data, std::size_t size, Digest &out) {
    Digest innerHash;
    SHA256_CTX context = inner;
    SHA256_Update(&context, data, size);
    SHA256_Final(innerHash.data(), &context);
    context = outer;
    SHA256_Update(&context, innerHash.data(), innerHash.size());
    SHA256_Final(out.data(), &context);
  };

  static_assert(kHashBytes == SHA256_DIGEST_LENGTH, "one block of PBKDF2 output");
  // U1 = HMAC(password, salt || INT(1)); Uj = HMAC(password, Uj-1); the key
  // is U1 ^ U2 ^ ... ^ Uc.
  std::string first(salt);
  // The explicit length is needed because the literal starts with zero bytes; without it the
  // append would stop at once and add nothing.
  first.append("\0\0\0\1", 4);
  Digest u;
  hmac(reinterpret_cast<const unsigned char *>(first.data()), first.size(), u);
  Digest result = u;
  // Starts at 1 because U1 is already in result: 100000 iterations mean 99999 passes here, and an
  // iteration count of 1 returns U1 unchanged.
  for (int round = 1; round < iterations; ++round) {
    hmac(u.data(), u.size(), u);
    for (std::size_t i = 0; i < result.size(); ++i)
      result[i] ^= u[i];
  }
  return std::string(reinterpret_cast<const char *>(result.data()), result.size());
}

}  // namespace

std::string toHex(std::string_view bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  // The unsigned loop variable keeps bytes from 0x80 up from turning negative, which would index
  // before the digit table. Byte 0xaf gives "a" from the shift and "f" from the mask.
  for (const unsigned char c : bytes) {
    hex.push_back(digits[c >> 4]);
    hex.push_back(digits[c & 0x0f]);
  }
  return hex;
}

// The result has two characters per byte, so 16 bytes become 32 characters. A generator failure
// throws, so the zero-filled buffer is never returned as if it were random.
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
  // Sized for the largest digest OpenSSL supports; HMAC reports the length it used, 32 for
  // SHA-256, and only that part is converted to hex.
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
  // CRYPTO_memcmp takes time that depends on the length and not on where the first difference
  // lies. It needs both buffers to be equally long, which the size test ensures.
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Draws a fresh salt on each call, so the same password gives a different record each time; check
// passwords through verifyPassword, not by comparing records. The hash is taken over the raw salt
// bytes, not their hex text, so verifyPassword has to decode them first. With the present
// constants a record is 118 characters long.
std::string hashPassword(std::string_view password) {
  std::array<unsigned char, kSaltBytes> salt{};
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
    throw std::runtime_error("RAND_bytes failed");
  const std::string saltBytes(reinterpret_cast<const char *>(salt.data()), salt.size());
  return "pbkdf2_sha256$" + std::to_string(kIterations) + "$" + toHex(saltBytes) + "$" +
         toHex(pbkdf2(password, saltBytes, kIterations));
}

// Recomputes the hash with the salt and iteration count found in the record and compares the hex
// texts. A record with the wrong number of parts, another scheme or a bad iteration count returns
// false before any hashing is done.
bool verifyPassword(std::string_view password, const std::string &stored) {
  // Split "scheme$iterations$salt$hash".
  std::vector<std::string_view> parts;
  // The parts are views into stored, so nothing is copied. Each pass cuts at the next "$" and the
  // text after the last one is added after the loop: "a$b" gives two parts, and a valid record
  // gives four.
  std::string_view rest = stored;
  for (std::size_t pos; (pos = rest.find('$')) != std::string_view::npos; rest.remove_prefix(pos + 1))
    parts.push_back(rest.substr(0, pos));
  parts.push_back(rest);
  if (parts.size() != 4 || parts[0] != "pbkdf2_sha256")
    return false;

  int iterations = 0;
  const auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
  // Requiring the parse to reach the end of the part refuses "1000x", and zero or negative counts
  // are refused too.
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
  // toHex writes lowercase, so the stored hash must be lowercase as well to match.
  return constantTimeEquals(toHex(pbkdf2(password, salt, iterations)), parts[3]);
}

}  // namespace qelora::sandbox::crypto
