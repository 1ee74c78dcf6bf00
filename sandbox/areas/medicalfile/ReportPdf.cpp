/*
 * Builds a complete PDF in memory as a string, without a PDF library. The page text is written
 * first as a content stream, because its length goes into one of the five numbered objects. The
 * objects are then appended while their byte offsets are noted, and the cross-reference table is
 * made from those offsets.
 */
#include "ReportPdf.h"

#include <cstdio>

namespace qelora::sandbox {
namespace {

// A PDF string literal: backslash and parentheses escaped, anything that is
// not printable ASCII replaced.
std::string literal(const std::string &text) {
  std::string out = "(";
  for (const unsigned char c : text) {
    // An unescaped parenthesis or backslash could end or alter the literal: "a(b)" is written as
    // "(a\(b\))".
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else if ((c & 0xc0) != 0x80) {
      out += '?';  // one mark per character, not per byte
    }
  }
  return out + ")";
}

}  // namespace

std::string reportPdf(const std::string &title, const std::vector<std::string> &lines) {
  // Td moves relative to the previous line start: the title sits at y 770, the first line at 746,
  // the next at 722. Lines aren't wrapped or carried to a second page.
  std::string content = "BT\n/F1 18 Tf\n72 770 Td\n" + literal(title) + " Tj\n/F1 12 Tf\n";
  for (const std::string &line : lines)
    content += "0 -24 Td\n" + literal(line) + " Tj\n";
  content += "ET\n";

  // Position sets the object number, counted from 1, and references such as "4 0 R" depend on it,
  // so reordering means renumbering them.
  const std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
      "/Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
  };

  std::string pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // Taken before the object is appended, so it points at the object's first byte.
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets) {
    // Each entry must be exactly 20 bytes, plus one here for the terminating null.
    char entry[21];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

}  // namespace qelora::sandbox
