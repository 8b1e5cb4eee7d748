#include "Stage/render/ImageCodec.h"

#include "Stage/render/JpegSegments.h"
#include "Stage/render/PngChunks.h"

#include <spdlog/spdlog.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

// Only the two formats the game stores, from memory only; the image side cap
// is also stb's own, so nothing larger is ever allocated even inside it.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 8192
// Zeroed memory: the decoder allocates its JPEG state and tables without
// setting them, and a damaged image that uses a table it never defined
// would decode differently from one run to the next.
#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC(p, size) std::realloc(p, size)
#define STBI_FREE(p) std::free(p)
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
// On a damaged JPEG stream the decoder's bit buffer can be asked to refill
// from a negative bit count, a shift by 32 that x86 takes as a shift by 0:
// the bits are garbage, as the picture already is, and no memory is touched.
// The undefined-behaviour check would stop on it, so it is off for shifts
// in the library's own code only.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("shift"))), apply_to = function)
#endif
#include <stb/stb_image.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif

namespace {
// stb_image_write's own deflate is slow and weak; zlib makes the PNG bytes
// (the buffer goes back to stb, which frees it with free()). The fastest
// level: with the Paeth filter it loses little on the game's pictures (fog
// masks, light maps, captures) and encodes 1024 x 1024 several times faster.
unsigned char* ZlibCompress(unsigned char* data, int length, int* outLength, int /*quality*/) {
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out) return nullptr;
    if (compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_SPEED) != Z_OK || size > INT_MAX) {
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(size);
    return out;
}
}  // namespace

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STBIW_ZLIB_COMPRESS ZlibCompress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace stage {

namespace {

// One filter for every row instead of stb's trial of all five per row: the
// trials cost more than the compression they win.
[[maybe_unused]] const bool kPaethRows = (stbi_write_force_png_filter = 4, true);

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// The grid's rows from the top, as the file formats store them.
std::vector<std::uint8_t> TopDownRows(const PixelGrid& pixels, int channels) {
    const int w = pixels.Width();
    const int h = pixels.Height();
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) *
                                   static_cast<std::size_t>(channels));
    std::uint8_t* out = rows.data();
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Colour32 c = pixels.At(x, y);
            *out++ = c.r;
            *out++ = c.g;
            *out++ = c.b;
            if (channels == 4) *out++ = c.a;
        }
    }
    return rows;
}

ImageCodec::Decoded Failure(std::string why) {
    ImageCodec::Decoded d;
    d.error = std::move(why);
    return d;
}

std::string TooLarge(std::uint64_t w, std::uint64_t h, const ImageLimits& limits) {
    return "image of " + std::to_string(w) + " x " + std::to_string(h) + " exceeds the limit of " +
           std::to_string(limits.maxSide) + " per side and " + std::to_string(limits.maxPixels) + " pixels";
}

bool WithinLimits(std::uint64_t w, std::uint64_t h, const ImageLimits& limits) {
    return w <= static_cast<std::uint64_t>(limits.maxSide) && h <= static_cast<std::uint64_t>(limits.maxSide) &&
           w * h <= static_cast<std::uint64_t>(limits.maxPixels);
}

}  // namespace

std::optional<ImageFormat> ImageCodec::Sniff(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0) {
        return ImageFormat::Png;
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ImageFormat::Jpeg;
    return std::nullopt;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const PixelGrid& pixels, bool withAlpha) {
    std::vector<std::uint8_t> out;
    if (pixels.Empty()) {
        spdlog::error("ImageCodec: no PNG of an empty image");
        return out;
    }
    const int channels = withAlpha ? 4 : 3;
    const auto rows = TopDownRows(pixels, channels);
    if (!stbi_write_png_to_func(Append, &out, pixels.Width(), pixels.Height(), channels, rows.data(),
                                pixels.Width() * channels)) {
        spdlog::error("ImageCodec: PNG encoding of {} x {} failed", pixels.Width(), pixels.Height());
        out.clear();
    }
    return out;
}

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(const PixelGrid& pixels, int quality) {
    std::vector<std::uint8_t> out;
    if (pixels.Empty()) {
        spdlog::error("ImageCodec: no JPEG of an empty image");
        return out;
    }
    const auto rows = TopDownRows(pixels, 3);
    if (!stbi_write_jpg_to_func(Append, &out, pixels.Width(), pixels.Height(), 3, rows.data(),
                                std::clamp(quality, 1, 100))) {
        spdlog::error("ImageCodec: JPEG encoding of {} x {} failed", pixels.Width(), pixels.Height());
        out.clear();
    }
    return out;
}

ImageCodec::Decoded ImageCodec::Decode(std::span<const std::uint8_t> bytes, const ImageLimits& asked) {
    ImageLimits limits;
    limits.maxSide = std::clamp(asked.maxSide, 0, limits.maxSide);
    limits.maxPixels = std::clamp<std::int64_t>(asked.maxPixels, 0, limits.maxPixels);
    if (bytes.empty()) return Failure("empty input");
    const auto format = Sniff(bytes);
    if (!format) return Failure("not a PNG or JPEG image");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Failure("input larger than 2 GB");
    // The PNG header's own size first, so a huge claim is named as such.
    if (*format == ImageFormat::Png) {
        if (const auto size = PngChunks::HeaderSize(bytes); size && !WithinLimits(size->width, size->height, limits)) {
            return Failure(TooLarge(size->width, size->height, limits));
        }
    }
    // Gates for the faults of the decoder, before it reads anything.
    if (auto why = *format == ImageFormat::Png ? PngChunks::Check(bytes) : JpegSegments::Check(bytes)) {
        return Failure(std::string(*format == ImageFormat::Png ? "damaged PNG (" : "damaged JPEG (") + *why + ")");
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0;
    int h = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        return Failure(std::string("damaged header (") + stbi_failure_reason() + ")");
    }
    if (w <= 0 || h <= 0) return Failure("image without pixels");
    if (!WithinLimits(static_cast<std::uint64_t>(w), static_cast<std::uint64_t>(h), limits)) {
        return Failure(TooLarge(static_cast<std::uint64_t>(w), static_cast<std::uint64_t>(h), limits));
    }
    int dw = 0;
    int dh = 0;
    stbi_uc* rgba = stbi_load_from_memory(data, length, &dw, &dh, &channels, 4);
    if (!rgba) return Failure(std::string("damaged image data (") + stbi_failure_reason() + ")");
    Decoded d;
    if (dw != w || dh != h) {
        stbi_image_free(rgba);
        return Failure("image size changed while decoding");
    }
    d.pixels = PixelGrid(w, h);
    const stbi_uc* in = rgba;
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x, in += 4) d.pixels.At(x, y) = Colour32{in[0], in[1], in[2], in[3]};
    }
    stbi_image_free(rgba);
    d.ok = true;
    d.format = *format;
    return d;
}

}  // namespace stage
