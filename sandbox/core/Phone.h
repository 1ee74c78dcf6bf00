#pragma once

#include <string>

namespace qelora::sandbox {

// The nine-digit local number from what a client sent: non-digits removed,
// then a 967 country code (12 digits) or a leading 0 (10 digits) dropped.
std::string normalizePhone(const std::string &text);

// A local Yemeni mobile number: nine digits beginning with 7.
bool isLocalMobile(const std::string &digits);

}  // namespace qelora::sandbox
