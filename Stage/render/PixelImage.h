#pragma once
// A texture made or read on the CPU, in RGBA32, ARGB32 or RGB24. Colours are
// stored as bytes when they are set (clamp01 x 255, rounded half to even), so
// a float read back is always one of the 256 byte levels; RGB24 keeps no
// alpha and reads 1. Row 0 is the bottom row. Apply counts uploads, as the
// game's only sign that pixels reached the device.
//
// A texture that is not readable refuses pixel reads and writes with a
// logged error (reads give clear black), as the engine does for textures
// kept on the device only.

#include "Stage/math/Rect.h"
#include "Stage/render/ImageCodec.h"
#include "Stage/render/PixelGrid.h"
#include "Stage/render/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace stage {

enum class PixelFormat { RGBA32, ARGB32, RGB24 };

class PixelImage : public Texture {
public:
    // A size outside 1..8192 per side gives a 1 x 1 texture (logged).
    PixelImage(int width, int height, PixelFormat format = PixelFormat::RGBA32, bool mipMaps = true,
               std::string name = {});
    // PNG or JPEG bytes: RGBA32 from a PNG, RGB24 from a JPEG, without mip
    // maps; null with a logged error when they do not decode.
    static std::shared_ptr<PixelImage> Decode(std::span<const std::uint8_t> bytes, std::string name,
                                              const ImageLimits& limits = {});

    PixelFormat Format() const { return format_; }
    bool HasMipMaps() const { return mipMaps_; }
    bool IsReadable() const { return readable_; }
    void SetReadable(bool r) { readable_ = r; }

    // Outside the texture, coordinates wrap or clamp by the wrap mode.
    Colour GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Colour& c);
    Colour32 GetPixel32(int x, int y) const;
    // The whole texture, row by row from the bottom.
    std::vector<Colour> GetPixels() const;
    // A block inside the texture; empty (logged) for a block that leaves it.
    std::vector<Colour> GetPixels(int x, int y, int width, int height) const;
    // False (logged, nothing written) when the count does not match.
    bool SetPixels(std::span<const Colour> colours);
    bool SetPixels(int x, int y, int width, int height, std::span<const Colour> colours);
    std::vector<Colour32> GetPixels32() const;
    bool SetPixels32(std::span<const Colour32> colours);
    Colour GetPixelBilinear(float u, float v) const;

    void Apply(bool updateMipMaps = true, bool makeNoLongerReadable = false);
    int UploadCount() const { return uploads_; }

    // New size (and format); the pixels become clear black. False (logged)
    // for a size outside 1..8192.
    bool Reinitialize(int width, int height, PixelFormat format, bool mipMaps);
    // Replaces size and pixels with the decoded bytes; on failure nothing
    // changes and the reason is logged.
    bool LoadImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});
    std::vector<std::uint8_t> EncodeToPng() const;
    std::vector<std::uint8_t> EncodeToJpeg(int quality = ImageCodec::kDefaultJpegQuality) const;

    // A rectangle of the active render target (pixels, bottom-left origin)
    // placed at (destX, destY); parts outside either are skipped. False
    // (logged) without an active target.
    bool ReadPixels(const Rect& source, int destX, int destY);

    const PixelGrid* Pixels() const override { return &grid_; }
    const PixelGrid& Grid() const { return grid_; }

private:
    bool CheckReadable(const char* what) const;
    Colour32 Store(const Colour& c) const;
    Colour32 Store(Colour32 c) const;
    bool BlockInside(int x, int y, int width, int height, const char* what) const;

    PixelGrid grid_;
    PixelFormat format_;
    bool mipMaps_;
    bool readable_ = true;
    int uploads_ = 0;
};

}  // namespace stage
