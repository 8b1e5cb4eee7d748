#pragma once
// PNG and JPEG bytes to and from pixels (libstb-dev). Pixel grids count row
// 0 at the bottom, image files at the top: the codec flips the rows both
// ways, so a pixel set at (0, 0) of a texture is the bottom-left pixel of
// its PNG.
//
// Decoding takes only PNG and JPEG, refuses images larger than the limits
// before anything is allocated, and reports damaged, truncated or other
// input as a failure with its reason; it never writes anything then.

#include "Stage/render/PixelGrid.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace stage {

enum class ImageFormat { Png, Jpeg };

// Defaults: 8,192 per side and 64 M pixels; a caller may pass lower ones,
// higher ones count as the defaults.
struct ImageLimits {
    int maxSide = PixelGrid::kMaxSide;
    std::int64_t maxPixels = 64ll * 1024 * 1024;
};

class ImageCodec {
public:
    static constexpr int kDefaultJpegQuality = 75;

    struct Decoded {
        bool ok = false;
        std::string error;  // why it failed
        ImageFormat format = ImageFormat::Png;
        PixelGrid pixels;  // RGBA, row 0 at the bottom
        explicit operator bool() const { return ok; }
    };

    // 8-bit RGBA, or RGB (alpha dropped) when withAlpha is false. Empty for
    // an empty grid (logged).
    static std::vector<std::uint8_t> EncodePng(const PixelGrid& pixels, bool withAlpha = true);
    // Baseline JPEG of the colour channels; the quality is clamped to 1..100.
    static std::vector<std::uint8_t> EncodeJpeg(const PixelGrid& pixels, int quality = kDefaultJpegQuality);

    static Decoded Decode(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});
    // PNG or JPEG by the first bytes; nothing for anything else.
    static std::optional<ImageFormat> Sniff(std::span<const std::uint8_t> bytes);
};

}  // namespace stage
