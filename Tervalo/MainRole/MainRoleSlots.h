#pragma once
// How the main role reads and writes its 64-bit attribute slots. A 32-bit
// value is the signed low half and a write keeps the high half; a float is
// the IEEE single in the low half; a flag is the low byte. Additions wrap
// like the runtime's integers, computed unsigned so no overflow is undefined.

#include <bit>
#include <cstdint>

namespace mainrole_slot {

constexpr std::uint64_t kHighHalf = 0xFFFFFFFF00000000ull;

constexpr std::int32_t Int32(std::int64_t slot) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(slot)));
}

constexpr std::int64_t WithInt32(std::int64_t slot, std::int32_t value) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(slot) & kHighHalf) | static_cast<std::uint32_t>(value));
}

constexpr float Float(std::int64_t slot) { return std::bit_cast<float>(static_cast<std::uint32_t>(Int32(slot))); }

constexpr std::int64_t WithFloat(std::int64_t slot, float value) {
    return WithInt32(slot, std::bit_cast<std::int32_t>(value));
}

constexpr bool Flag(std::int64_t slot) { return (static_cast<std::uint64_t>(slot) & 0xFFu) != 0; }

constexpr std::int64_t WithFlag(std::int64_t slot, bool value) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(slot) & ~std::uint64_t{0xFF}) | (value ? 1u : 0u));
}

constexpr std::int32_t Add32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int64_t Add64(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

}  // namespace mainrole_slot
