/*
 * Reduces phone text to local digits and tests the outcome; normalizePhone rejects nothing, so
 * isLocalMobile has to judge its result.
 */
#include "Phone.h"

#include <algorithm>

namespace qelora::sandbox {

std::string normalizePhone(const std::string &text) {
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
               [](char c) { return c >= '0' && c <= '9'; });
  // Length and prefix must both match: "+967 771 234 567" has 12 digits and becomes "771234567",
  // while other lengths pass through unchanged.
  if (digits.size() == 12 && digits.starts_with("967"))
    return digits.substr(3);
  if (digits.size() == 10 && digits.starts_with('0'))
    return digits.substr(1);
  return digits;
}

bool isLocalMobile(const std::string &digits) {
  // The size test comes first, so front() is never reached with an empty string.
  return digits.size() == 9 && digits.front() == '7' &&
         std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace qelora::sandbox
