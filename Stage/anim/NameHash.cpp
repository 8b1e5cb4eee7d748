/*
 * Runs the name through zlib's crc32 in pieces and returns the bits as signed.
 */
#include "Stage/anim/NameHash.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace stage {

int32_t NameHash(std::string_view name) {
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* bytes = reinterpret_cast<const Bytef*>(name.data());
    std::size_t left = name.size();
    while (left > 0) {
        // zlib takes a uInt length, so a longer name needs several calls that carry the checksum
        // on.
        auto n = static_cast<uInt>(std::min<std::size_t>(left, std::numeric_limits<uInt>::max()));
        crc = crc32(crc, bytes, n);
        bytes += n;
        left -= n;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(crc));
}

}  // namespace stage
