#pragma once
// The narrowing conversions of stored numbers: a value held 64 bits wide is read back through a smaller integer by
// keeping its low bits (no range check, no saturation), and an int is
// widened by sign extension. Records whose fields are wider than what they
// answer use these and nothing else, so every place that cuts a value is
// visible by name.

#include <cstdint>

namespace stage {

// The low 16 bits, unsigned: 65541 reads 5, -1 reads 65535.
constexpr std::uint16_t LowU16(std::int64_t value) noexcept { return static_cast<std::uint16_t>(value); }

// The low 32 bits, signed: 2^32 + 5 reads 5, 2^31 reads -2^31.
constexpr std::int32_t LowI32(std::int64_t value) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// An int widened into 64 bits with its sign: -1 stays -1.
constexpr std::int64_t WidenI32(std::int32_t value) noexcept { return static_cast<std::int64_t>(value); }

}  // namespace stage
