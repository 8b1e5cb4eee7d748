#pragma once
// The 32-bit FNV-1a hash of a text's bytes, taken as unsigned. Widget tables
// are sorted by it and cave seeds are made from it, so its values are fixed.

#include <cstdint>
#include <string_view>

constexpr std::uint32_t Fnv1a(std::string_view bytes) {
    std::uint32_t h = 2166136261u;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}
