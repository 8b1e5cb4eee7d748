#pragma once
// The pixels of a 2D image as bytes, row 0 at the bottom as textures count
// them. Shared by CPU images and render targets, so blits, clears and
// samples are written once.

#include "Stage/math/Colour.h"
#include "Stage/render/Texture.h"

#include <cstddef>
#include <vector>

namespace stage {

class PixelGrid {
public:
    // Sides above this are refused: 8,192 is the largest texture the game's
    // devices take, and the cap keeps a bad size from allocating gigabytes.
    static constexpr int kMaxSide = 8192;

    PixelGrid() = default;
    // A side outside 1..kMaxSide gives an empty grid (logged).
    PixelGrid(int width, int height, Colour32 fill = {0, 0, 0, 0});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    static bool ValidSize(int width, int height);

    // Unchecked: x in 0..Width-1, y in 0..Height-1.
    Colour32 At(int x, int y) const { return pixels_[Index(x, y)]; }
    Colour32& At(int x, int y) { return pixels_[Index(x, y)]; }
    // x and y brought inside by the wrap mode.
    Colour32 AtWrapped(int x, int y, TextureWrap wrap) const;
    Colour32& AtWrapped(int x, int y, TextureWrap wrap);
    static int WrapIndex(int i, int n, TextureWrap wrap);
    const std::vector<Colour32>& Data() const { return pixels_; }
    std::vector<Colour32>& Data() { return pixels_; }

    void Fill(Colour32 c);
    // The engine's bilinear sample at normalised coordinates: texel centres
    // at (i + 0.5) / size, neighbours brought inside by the wrap mode.
    Colour SampleBilinear(float u, float v, TextureWrap wrap) const;
    // This whole grid from the source, scaled with bilinear samples.
    void ScaleFrom(const PixelGrid& source, TextureWrap wrap);
    // A block of the source (clipped to both grids) placed at (destX, destY).
    void CopyBlock(const PixelGrid& source, int srcX, int srcY, int width, int height, int destX, int destY);

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Colour32> pixels_;
};

}  // namespace stage
