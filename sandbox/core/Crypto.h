#pragma once

#include <string>
#include <string_view>

namespace qelora::sandbox::crypto {

// `bytes` random bytes from the OpenSSL generator, written as lowercase hex.
std::string randomHex(std::size_t bytes);

std::string toHex(std::string_view bytes);
std::string sha256Hex(std::string_view data);
std::string hmacSha256Hex(std::string_view key, std::string_view data);

// Compares without an early exit; differing lengths compare unequal.
bool constantTimeEquals(std::string_view a, std::string_view b);

// "pbkdf2_sha256$<iterations>$<salt hex>$<hash hex>"
std::string hashPassword(std::string_view password);
bool verifyPassword(std::string_view password, const std::string &stored);

}  // namespace qelora::sandbox::crypto
