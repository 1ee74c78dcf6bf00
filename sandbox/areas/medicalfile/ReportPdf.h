#pragma once

#include <string>
#include <vector>

namespace qelora::sandbox {

// A one-page PDF (A4) with a title and lines of text in Helvetica, for the
// demo reports. Characters outside printable ASCII are written as "?", since
// the standard font has no Arabic.
std::string reportPdf(const std::string &title, const std::vector<std::string> &lines);

}  // namespace qelora::sandbox
