#pragma once

// Shared pieces of the fuzz harnesses.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace qelora::fuzz {

inline std::string_view bytes(const uint8_t *data, size_t size)
{
    return {reinterpret_cast<const char *>(data), size};
}

// The input as the client decodes a reply body; nothing when it is not JSON.
inline std::optional<nlohmann::ordered_json> jsonOf(const uint8_t *data, size_t size)
{
    auto value = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

// Stops the run with a finding when a property of the code does not hold.
inline void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace qelora::fuzz
