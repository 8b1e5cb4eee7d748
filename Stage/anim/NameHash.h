#pragma once
// The one stable hash of names used for animator states and parameters:
// CRC-32 (the zlib/IEEE polynomial) of the name's UTF-8 bytes, read as a
// signed 32-bit value. Stable across runs and machines, so hashes may be
// stored in data.

#include <cstdint>
#include <string_view>

namespace stage {

int32_t NameHash(std::string_view name);

}  // namespace stage
