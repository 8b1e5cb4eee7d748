#pragma once
// A walk over the chunks of PNG bytes, run before the decoder sees them. A
// chunk whose length runs past the end, whose checksum does not match, or
// an empty image-data chunk is refused: the decoder of libstb-dev 2.27
// checks no checksums, grows its buffer to a chunk's claimed length before
// reading it (gigabytes for a few bytes of input), and hands an empty first
// image-data chunk to memcpy as a null buffer.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace stage {

class PngChunks {
public:
    struct Size {
        std::uint32_t width;
        std::uint32_t height;
    };

    // The reason for refusing the bytes; nothing when the chunks are sound.
    static std::optional<std::string> Check(std::span<const std::uint8_t> bytes);
    // The size the header chunk claims, checked or not; nothing without one.
    static std::optional<Size> HeaderSize(std::span<const std::uint8_t> bytes);
};

}  // namespace stage
