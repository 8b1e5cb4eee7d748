#pragma once
// A 3D texture (a colour lookup table): width x height x depth colours stored
// as bytes like PixelImage's, laid out x fastest, then y, then z.

#include "Stage/math/Colour.h"
#include "Stage/render/Texture.h"

#include <span>
#include <string>
#include <vector>

namespace stage {

class VolumeTable : public Texture {
public:
    // Sides of 1..256; anything else gives 1 x 1 x 1 (logged).
    static constexpr int kMaxSide = 256;

    VolumeTable(int width, int height, int depth, bool mipMaps = false, std::string name = {});

    int Depth() const { return depth_; }
    bool HasMipMaps() const { return mipMaps_; }

    Colour GetPixel(int x, int y, int z) const;  // clamped to the table
    std::vector<Colour> GetPixels() const;
    // False (logged, nothing written) when the count is not w x h x d.
    bool SetPixels(std::span<const Colour> colours);

    void Apply() { ++uploads_; }
    int UploadCount() const { return uploads_; }

private:
    int depth_;
    bool mipMaps_;
    int uploads_ = 0;
    std::vector<Colour32> cells_;
};

}  // namespace stage
