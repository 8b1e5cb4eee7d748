#pragma once
// Bytes as lower-case hexadecimal text, two digits a byte: the form of digests
// in file names and of MD5 texts the servers compare.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace stage {

inline std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

inline std::string ToHex(std::string_view bytes) {
    return ToHex(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace stage
