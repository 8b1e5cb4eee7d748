// Image bytes as textures, bundles and the save bring them: PNG or JPEG, or
// anything else, decoded with the default limits and with low ones. A PNG
// is also decoded with every chunk's checksum made right, so mutations reach
// the decoder behind the checksum test. What decodes must survive the
// writer: a small image's PNG decodes to the same pixels, and loading it
// into a texture keeps its size.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "Stage/render/ImageCodec.h"
#include "Stage/render/PixelImage.h"

namespace {

std::uint32_t Get32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// The same bytes with the checksum of every whole chunk recomputed.
std::vector<std::uint8_t> WithChecksums(std::span<const std::uint8_t> in) {
    std::vector<std::uint8_t> b(in.begin(), in.end());
    std::size_t at = 8;
    while (b.size() >= 12 && at <= b.size() - 12) {
        const std::uint32_t length = Get32(&b[at]);
        if (length > b.size() - at - 12) break;
        const auto crc = static_cast<std::uint32_t>(crc32(0, &b[at + 4], length + 4));
        for (int i = 0; i < 4; ++i) b[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return b;
}

void Check(std::span<const std::uint8_t> bytes) {
    (void)stage::ImageCodec::Decode(bytes, {64, 64 * 64});
    const auto decoded = stage::ImageCodec::Decode(bytes);
    if (!decoded) return;
    const stage::PixelGrid& pixels = decoded.pixels;
    if (pixels.Width() * pixels.Height() > 256 * 256) return;
    const auto again = stage::ImageCodec::Decode(stage::ImageCodec::EncodePng(pixels));
    if (!again || again.pixels.Data() != pixels.Data()) std::abort();
    stage::PixelImage texture(1, 1);
    if (!texture.LoadImage(bytes) || texture.Width() != pixels.Width() || texture.Height() != pixels.Height()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    const std::span<const std::uint8_t> bytes(data, size);
    Check(bytes);
    if (stage::ImageCodec::Sniff(bytes) == stage::ImageFormat::Png) Check(WithChecksums(bytes));
    return 0;
}
