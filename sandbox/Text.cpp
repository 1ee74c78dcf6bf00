/*
 * Trims ASCII blanks and counts characters in text held as UTF-8 bytes.
 */
#include "Text.h"

namespace qelora::sandbox {

std::string trimmed(const std::string &text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos)
    return {};
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

std::size_t characterCount(const std::string &text) {
  std::size_t count = 0;
  // "é" is C3 A9: C3 counts, A9 masks to 80 and does not.
  for (const unsigned char c : text)
    count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace qelora::sandbox
