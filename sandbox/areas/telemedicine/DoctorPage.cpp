/*
 * Returns the doctor's page, built into the program as text, and decides which request paths
 * belong to it.
 */
#include "DoctorPage.h"

namespace qelora::sandbox {

std::string_view doctorPageHtml() {
  static constexpr std::string_view html =
#include "DoctorPageHtml.inc"
      ;
  return html;
}

bool isDoctorPath(std::string_view path) {
  return path == "/doctor/" || path == "/doctor" || path.starts_with("/api/telemedicine/doctor/");
}

}  // namespace qelora::sandbox
