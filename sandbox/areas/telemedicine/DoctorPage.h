#pragma once

#include <string_view>

namespace qelora::sandbox {

// The doctor's side of a video visit (doctor.html): one self-contained page,
// with no outside script, font or style, that signs a doctor in, lists the
// day's appointments and starts the call through the relay.
std::string_view doctorPageHtml();

// Whether a path belongs to what the doctor's plain-HTTP listener serves:
// the page and the doctor's relay routes.
bool isDoctorPath(std::string_view path);

}  // namespace qelora::sandbox
