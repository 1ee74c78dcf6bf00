#pragma once

#include <nlohmann/json.hpp>

namespace qelora::sandbox::guides {

using Json = nlohmann::ordered_json;

// The guides, generated the same way on every run (no stored data):
// 10,240 medications from real generic names (Latin and Arabic) with brands,
// forms and strengths; diseases with real ICD-10 codes and their sub-codes;
// procedures with their type and cost. A few entries leave keys out, or send
// null or "", as real data does.
inline constexpr int medicationCount = 10240;
Json medications();
Json diagnoses();
Json procedures();

}  // namespace qelora::sandbox::guides
