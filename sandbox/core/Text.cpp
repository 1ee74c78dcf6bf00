/*
 * Stateless helpers that trim, count and read short pieces of text.
 */
#include "Text.h"

namespace qelora::sandbox {

std::string trimmed(const std::string &text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos)
    return {};
  // Some non-blank character exists here, so the last one is found too.
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

std::size_t characterCount(const std::string &text) {
  std::size_t count = 0;
  // Continuation bytes look like 10xxxxxx: "é" is C3 A9, and only C3 counts.
  for (const unsigned char c : text)
    count += (c & 0xC0) != 0x80;
  return count;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

std::optional<std::int64_t> parseId(const std::string &text) {
  // Eighteen digits fit 64 bits, so stoll cannot overflow.
  if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const std::int64_t id = std::stoll(text);
  // "007" gives 7; "000" is refused.
  if (id < 1)
    return std::nullopt;
  return id;
}

}  // namespace qelora::sandbox
