#pragma once
// The base of every texture: a CPU image (PixelImage), a render target
// (RenderTarget) or a 3D table (VolumeTable). Textures are assets with a
// name, a size and the sampling settings that shaders would read.

#include "Stage/core/Asset.h"

namespace stage {

class PixelGrid;

enum class TextureWrap { Repeat, Clamp, Mirror };
enum class TextureFilter { Point, Bilinear, Trilinear };

class Texture : public Asset {
public:
    ~Texture() override = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureWrap Wrap() const { return wrap_; }
    void SetWrap(TextureWrap w) { wrap_ = w; }
    TextureFilter Filter() const { return filter_; }
    void SetFilter(TextureFilter f) { filter_ = f; }
    int AnisoLevel() const { return anisoLevel_; }
    void SetAnisoLevel(int level) { anisoLevel_ = level; }

    // The 2D pixels a blit or a sampler reads; null for a 3D table and for
    // a render target that holds none.
    virtual const PixelGrid* Pixels() const { return nullptr; }

protected:
    Texture(std::string name, int width, int height) : Asset(std::move(name)), width_(width), height_(height) {}
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_;
    int height_;
    TextureWrap wrap_ = TextureWrap::Repeat;
    TextureFilter filter_ = TextureFilter::Bilinear;
    int anisoLevel_ = 1;
};

}  // namespace stage
