#pragma once

#include <string>

namespace qelora::sandbox {

// `text` without leading and trailing spaces, tabs and line breaks.
std::string trimmed(const std::string &text);

// Number of characters of a UTF-8 text (continuation bytes not counted).
std::size_t characterCount(const std::string &text);

}  // namespace qelora::sandbox
