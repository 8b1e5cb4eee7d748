/*
 * Holds the pixel arithmetic that images and render targets share: wrapping, bilinear sampling,
 * scaling and clipped copies. A sample turns normalised coordinates into four wrapped texel reads,
 * and scaling takes one such sample per target texel. Copies are clipped first, because the row
 * copy itself checks nothing. Pixels lie in one array, row after row.
 */
#include "Stage/render/PixelGrid.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

float Mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// n must be at least 1: with 0 the remainders would divide by zero and the clamp would get a
// reversed range.
int PixelGrid::WrapIndex(int i, int n, TextureWrap wrap) {
    switch (wrap) {
        case TextureWrap::Clamp:
            return std::clamp(i, 0, n - 1);
        case TextureWrap::Mirror: {
            // The pattern repeats every 2n and shows each edge texel twice in a row. With n = 4, i
            // = 4 gives 3, i = 5 gives 8 - 1 - 5 = 2, and i = -1 becomes 7 and gives 0.
            const int period = 2 * n;
            int m = i % period;
            if (m < 0) m += period;
            return m < n ? m : period - 1 - m;
        }
        case TextureWrap::Repeat:
        default: {
            int m = i % n;
            // A remainder takes the sign of i: with n = 4, i = -1 gives -1, which is lifted to 3.
            return m < 0 ? m + n : m;
        }
    }
}

bool PixelGrid::ValidSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
}

PixelGrid::PixelGrid(int width, int height, Colour32 fill) {
    if (!ValidSize(width, height)) {
        spdlog::error("PixelGrid: size {} x {} refused (1..{} per side)", width, height, kMaxSide);
        // Both sides stay 0 and the array stays empty, so Empty() tells the caller of the refusal.
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

Colour32 PixelGrid::AtWrapped(int x, int y, TextureWrap wrap) const {
    return At(WrapIndex(x, width_, wrap), WrapIndex(y, height_, wrap));
}

Colour32& PixelGrid::AtWrapped(int x, int y, TextureWrap wrap) {
    return At(WrapIndex(x, width_, wrap), WrapIndex(y, height_, wrap));
}

void PixelGrid::Fill(Colour32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

Colour PixelGrid::SampleBilinear(float u, float v, TextureWrap wrap) const {
    if (Empty()) return Colour::Clear();
    // The half-texel shift puts whole numbers on texel centres. With a width of 4, u = 0.375 gives
    // fx = 1, exactly texel 1, and u = 0.5 gives 1.5, an even mix of texels 1 and 2.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    // A clamp does not stop NaN, and converting NaN to int below would be undefined.
    if (!std::isfinite(fx) || !std::isfinite(fy)) return Colour::Clear();
    // Far outside the texture only the wrap matters; keep the index in range
    // of an int before flooring.
    const float x0f = std::floor(std::clamp(fx, -1e6f, 1e6f));
    const float y0f = std::floor(std::clamp(fy, -1e6f, 1e6f));
    // Beyond the clamped range the difference is no fraction: fx = 2e6 leaves 1e6, which would
    // push the mix far outside 0..255.
    const float tx = std::clamp(fx - x0f, 0.0f, 1.0f);
    const float ty = std::clamp(fy - y0f, 0.0f, 1.0f);
    const int x0 = static_cast<int>(x0f);
    const int y0 = static_cast<int>(y0f);
    const Colour32 a = AtWrapped(x0, y0, wrap);
    const Colour32 b = AtWrapped(x0 + 1, y0, wrap);
    const Colour32 c = AtWrapped(x0, y0 + 1, wrap);
    const Colour32 d = AtWrapped(x0 + 1, y0 + 1, wrap);
    // Mixed in byte units, so equal neighbours give back their own byte.
    auto channel = [&](std::uint8_t Colour32::*m) {
        const float bottom = Mix(static_cast<float>(a.*m), static_cast<float>(b.*m), tx);
        const float top = Mix(static_cast<float>(c.*m), static_cast<float>(d.*m), tx);
        return Mix(bottom, top, ty) / 255.0f;
    };
    return {channel(&Colour32::r), channel(&Colour32::g), channel(&Colour32::b), channel(&Colour32::a)};
}

void PixelGrid::ScaleFrom(const PixelGrid& source, TextureWrap wrap) {
    if (Empty() || source.Empty()) return;
    if (source.width_ == width_ && source.height_ == height_) {
        pixels_ = source.pixels_;
        return;
    }
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    for (int y = 0; y < height_; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / h;
        for (int x = 0; x < width_; ++x) {
            // Sampling at the target texel's centre keeps the two images aligned: from width 4 to
            // 2, x = 0 gives u = 0.25, halfway between source texels 0 and 1.
            At(x, y) = source.SampleBilinear((static_cast<float>(x) + 0.5f) / w, v, wrap).ToColour32();
        }
    }
}

void PixelGrid::CopyBlock(const PixelGrid& source, int srcX, int srcY, int width, int height, int destX, int destY) {
    // Clipped in 64 bits against the source, then against this grid, moving
    // both corners together; outside values never wrap around.
    std::int64_t sx = srcX, sy = srcY, dx = destX, dy = destY, w = width, h = height;
    // The larger overhang of the two grids is cut from both. With srcX = -2, destX = 1 and width =
    // 5, cutLeft is 2, so the copy starts at source 0 and target 3 with width 3.
    const std::int64_t cutLeft = std::max<std::int64_t>({0, -sx, -dx});
    const std::int64_t cutBottom = std::max<std::int64_t>({0, -sy, -dy});
    sx += cutLeft;
    dx += cutLeft;
    w -= cutLeft;
    sy += cutBottom;
    dy += cutBottom;
    h -= cutBottom;
    // Neither start is negative now, so just the far edges remain. A start beyond an edge, or a
    // negative size, ends at zero or below and copies nothing.
    w = std::min<std::int64_t>({w, source.width_ - sx, width_ - dx});
    h = std::min<std::int64_t>({h, source.height_ - sy, height_ - dy});
    if (w <= 0 || h <= 0) return;
    for (std::int64_t row = 0; row < h; ++row) {
        const auto from = source.pixels_.begin() +
                          static_cast<std::ptrdiff_t>(source.Index(static_cast<int>(sx), static_cast<int>(sy + row)));
        std::copy(from, from + static_cast<std::ptrdiff_t>(w),
                  pixels_.begin() + static_cast<std::ptrdiff_t>(Index(static_cast<int>(dx), static_cast<int>(dy + row))));
    }
}

}  // namespace stage
