#pragma once

#include <string>

namespace qelora::sandbox {

// `text` without leading and trailing spaces, tabs and line breaks.
std::string trimmed(const std::string &text);

// Number of characters of a UTF-8 text (continuation bytes not counted).
std::size_t characterCount(const std::string &text);

// The value of one hexadecimal digit, -1 for any other character.
int hexValue(char c);

}  // namespace qelora::sandbox
