#pragma once
// A walk over the marker segments of JPEG bytes, run before the decoder
// sees them. It refuses what the decoder of libstb-dev 2.27 would read past
// its tables on: a Huffman table segment (DHT) whose code counts add up to
// more than 256 symbols or more bytes than the segment holds, and any
// segment whose length leaves the input. Like the decoder, it looks past
// other bytes (entropy-coded data, padding) for the next marker, so the
// tables of every scan of a progressive image are checked too.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace stage {

class JpegSegments {
public:
    // The reason for refusing the bytes; nothing when the segments are sound.
    static std::optional<std::string> Check(std::span<const std::uint8_t> bytes);
};

}  // namespace stage
