#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qelora::sandbox {

// `text` without leading and trailing spaces, tabs and line breaks.
std::string trimmed(const std::string &text);

// Number of characters of a UTF-8 text (continuation bytes not counted).
std::size_t characterCount(const std::string &text);

// The value of one hexadecimal digit, -1 for any other character.
int hexValue(char c);

// A record id written in decimal digits only (1 or more); nothing otherwise.
std::optional<std::int64_t> parseId(const std::string &text);

}  // namespace qelora::sandbox
