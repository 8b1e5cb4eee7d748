/*
 * Keeps a CPU image as a grid of bytes with a format, a readable flag and an upload count. Pixel
 * calls test the flag first, and block calls then test their rectangle. Pixel setters pass colours
 * through Store, which holds RGB24 alpha at 255. Whoever replaces the grid must also call SetSize,
 * so that the base texture reports the same size. Refused calls log an error and leave the pixels
 * as they were.
 */
#include "Stage/render/PixelImage.h"

#include "Stage/render/RenderTarget.h"
#include "Stage/runtime/NumberText.h"

#include <spdlog/spdlog.h>


namespace stage {

namespace {

// Replaces a refused size with 1 x 1, so a constructed image has a texel to wrap onto; wrapping
// needs sides of at least 1.
PixelGrid MakeGrid(int width, int height, const std::string& name) {
    if (PixelGrid::ValidSize(width, height)) return PixelGrid(width, height, Colour32{0, 0, 0, 0});
    spdlog::error("PixelImage {}: size {} x {} refused; 1 x 1 instead", name, width, height);
    return PixelGrid(1, 1, Colour32{0, 0, 0, 0});
}

}  // namespace

PixelImage::PixelImage(int width, int height, PixelFormat format, bool mipMaps, std::string name)
    : Texture(std::move(name), 0, 0), format_(format), mipMaps_(mipMaps) {
    // The base starts at 0 x 0 because the final size is known only after this call. Name() is
    // used since the parameter has been moved from.
    grid_ = MakeGrid(width, height, Name());
    SetSize(grid_.Width(), grid_.Height());
    // The grid starts as transparent black, but RGB24 has no alpha to store and must read back as
    // opaque.
    if (format_ == PixelFormat::RGB24) grid_.Fill(Colour32{0, 0, 0, 255});
}

std::shared_ptr<PixelImage> PixelImage::Decode(std::span<const std::uint8_t> bytes, std::string name,
                                               const ImageLimits& limits) {
    auto decoded = ImageCodec::Decode(bytes, limits);
    if (!decoded) {
        spdlog::error("PixelImage {}: image not decoded: {}", name, decoded.error);
        return nullptr;
    }
    // JPEG carries no alpha, so it maps to RGB24; the other decoded formats count as RGBA32.
    const PixelFormat format = decoded.format == ImageFormat::Jpeg ? PixelFormat::RGB24 : PixelFormat::RGBA32;
    // The 1 x 1 grid is a placeholder for the decoded pixels, which is why the size is set again
    // below. The name can be moved here because the error message above was its last other use.
    auto image = std::make_shared<PixelImage>(1, 1, format, false, std::move(name));
    image->grid_ = std::move(decoded.pixels);
    image->SetSize(image->grid_.Width(), image->grid_.Height());
    return image;
}

bool PixelImage::CheckReadable(const char* what) const {
    if (readable_) return true;
    spdlog::error("PixelImage {}: {} refused: the texture is not readable", Name(), what);
    return false;
}

// Forces alpha to 255 for RGB24 and leaves other formats alone.
Colour32 PixelImage::Store(Colour32 c) const {
    if (format_ == PixelFormat::RGB24) c.a = 255;
    return c;
}

Colour32 PixelImage::Store(const Colour& c) const { return Store(c.ToColour32()); }

bool PixelImage::BlockInside(int x, int y, int width, int height, const char* what) const {
    // Written as x <= side - width because x + width could overflow for large values. An empty
    // block passes even at the far edge: x = 4, width = 0 on a side of 4.
    if (x >= 0 && y >= 0 && width >= 0 && height >= 0 && x <= grid_.Width() - width && y <= grid_.Height() - height) {
        return true;
    }
    spdlog::error("PixelImage {}: {} of block ({}, {}) {} x {} outside {} x {}", Name(), what, x, y, width, height,
                  grid_.Width(), grid_.Height());
    return false;
}

Colour32 PixelImage::GetPixel32(int x, int y) const {
    // A refused read gives transparent black, which a caller can't tell from a real pixel of that
    // colour.
    if (!CheckReadable("GetPixel")) return Colour32{0, 0, 0, 0};
    return grid_.AtWrapped(x, y, Wrap());
}

Colour PixelImage::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColour(); }

void PixelImage::SetPixel(int x, int y, const Colour& c) {
    // The same wrap as reads, so a write lands where a read of it looks.
    if (CheckReadable("SetPixel")) grid_.AtWrapped(x, y, Wrap()) = Store(c);
}

std::vector<Colour> PixelImage::GetPixels() const { return GetPixels(0, 0, grid_.Width(), grid_.Height()); }

// Returns the block row by row from the bottom, left to right. The result is empty after a refusal
// and also for a block with a zero side.
std::vector<Colour> PixelImage::GetPixels(int x, int y, int width, int height) const {
    std::vector<Colour> out;
    if (!CheckReadable("GetPixels") || !BlockInside(x, y, width, height, "GetPixels")) return out;
    out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = y; row < y + height; ++row) {
        for (int col = x; col < x + width; ++col) out.push_back(grid_.At(col, row).ToColour());
    }
    return out;
}

bool PixelImage::SetPixels(std::span<const Colour> colours) {
    return SetPixels(0, 0, grid_.Width(), grid_.Height(), colours);
}

bool PixelImage::SetPixels(int x, int y, int width, int height, std::span<const Colour> colours) {
    if (!CheckReadable("SetPixels") || !BlockInside(x, y, width, height, "SetPixels")) return false;
    // Tested before the first write, so a wrong count changes nothing. A 2 x 3 block takes exactly
    // 6 colours, and colours[2] lands at (x, y + 1).
    if (colours.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        spdlog::error("PixelImage {}: SetPixels of {} colours for a block of {} x {}", Name(), colours.size(), width,
                      height);
        return false;
    }
    std::size_t i = 0;
    for (int row = y; row < y + height; ++row) {
        for (int col = x; col < x + width; ++col) grid_.At(col, row) = Store(colours[i++]);
    }
    return true;
}

std::vector<Colour32> PixelImage::GetPixels32() const {
    if (!CheckReadable("GetPixels32")) return {};
    return grid_.Data();
}

bool PixelImage::SetPixels32(std::span<const Colour32> colours) {
    if (!CheckReadable("SetPixels32")) return false;
    if (colours.size() != grid_.Data().size()) {
        spdlog::error("PixelImage {}: SetPixels32 of {} colours for {} pixels", Name(), colours.size(),
                      grid_.Data().size());
        return false;
    }
    auto& data = grid_.Data();
    // Goes pixel by pixel instead of copying the whole array, because Store may have to change the
    // alpha.
    for (std::size_t i = 0; i < colours.size(); ++i) data[i] = Store(colours[i]);
    return true;
}

Colour PixelImage::GetPixelBilinear(float u, float v) const {
    if (!CheckReadable("GetPixelBilinear")) return Colour::Clear();
    return grid_.SampleBilinear(u, v, Wrap());
}

void PixelImage::Apply(bool /*updateMipMaps*/, bool makeNoLongerReadable) {
    ++uploads_;
    // Reinitialize and LoadImage do not turn the flag back on, so pixel calls stay refused after
    // them.
    if (makeNoLongerReadable) readable_ = false;
}

bool PixelImage::Reinitialize(int width, int height, PixelFormat format, bool mipMaps) {
    if (!PixelGrid::ValidSize(width, height)) {
        spdlog::error("PixelImage {}: new size {} x {} refused", Name(), width, height);
        return false;
    }
    format_ = format;
    mipMaps_ = mipMaps;
    // The format must be set before this line, since Store reads it: RGB24 is filled with opaque
    // black, RGBA32 with transparent black.
    grid_ = PixelGrid(width, height, Store(Colour32{0, 0, 0, 0}));
    SetSize(width, height);
    return true;
}

bool PixelImage::LoadImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    // Decoded into a local first, so bytes that fail to decode leave the old pixels, format and
    // size in place.
    auto decoded = ImageCodec::Decode(bytes, limits);
    if (!decoded) {
        spdlog::error("PixelImage {}: image not loaded: {}", Name(), decoded.error);
        return false;
    }
    format_ = decoded.format == ImageFormat::Jpeg ? PixelFormat::RGB24 : PixelFormat::RGBA32;
    grid_ = std::move(decoded.pixels);
    SetSize(grid_.Width(), grid_.Height());
    return true;
}

std::vector<std::uint8_t> PixelImage::EncodeToPng() const {
    if (!CheckReadable("EncodeToPng")) return {};
    return ImageCodec::EncodePng(grid_, format_ != PixelFormat::RGB24);
}

std::vector<std::uint8_t> PixelImage::EncodeToJpeg(int quality) const {
    if (!CheckReadable("EncodeToJpeg")) return {};
    return ImageCodec::EncodeJpeg(grid_, quality);
}

// Copies from the active render target. Parts of the rectangle outside either grid are clipped, so
// those pixels keep their old colour, and the result is true even if nothing overlapped.
bool PixelImage::ReadPixels(const Rect& source, int destX, int destY) {
    const auto& active = RenderTarget::Active();
    if (!active) {
        spdlog::error("PixelImage {}: ReadPixels without an active render target", Name());
        return false;
    }
    if (!CheckReadable("ReadPixels")) return false;
    // Whole pixels, as the engine takes the rectangle.
    grid_.CopyBlock(active->Grid(), FloatToInt32(source.x), FloatToInt32(source.y), FloatToInt32(source.width),
                    FloatToInt32(source.height), destX, destY);
    // CopyBlock moves raw bytes without going through Store, so the target's alpha has to be
    // overwritten afterwards.
    if (format_ == PixelFormat::RGB24) {
        for (auto& c : grid_.Data()) c.a = 255;
    }
    return true;
}

}  // namespace stage
