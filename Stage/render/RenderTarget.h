#pragma once
// A texture a camera or a blit draws into, held as CPU RGBA bytes (whatever
// its format says, which is only recorded). Its pixels exist once it is
// created, explicitly or by first use, and go when it is released.
//
// One render target is active at a time (null: the screen); PixelImage's
// ReadPixels reads from it. Blit copies a source into a target as a bilinear
// scaled copy and records the material it was asked to draw with; the
// material's shader is never run. Temporary targets come from the shared
// pool (RenderTargetPool).

#include "Stage/render/PixelGrid.h"
#include "Stage/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

namespace stage {

class Material;

enum class TargetFormat { ARGB32, Default, ARGBHalf, ARGBFloat, RFloat, RGB565, Depth };

// The last blit into a target (or to the screen).
struct BlitRecord {
    std::uint64_t count = 0;
    std::string source;
    std::shared_ptr<const Material> material;
    int pass = -1;
};

class RenderTarget : public Texture {
public:
    // A size outside 1..8192 per side gives 1 x 1 (logged).
    RenderTarget(int width, int height, int depthBits = 24, TargetFormat format = TargetFormat::ARGB32,
                 std::string name = {});

    int DepthBits() const { return depthBits_; }
    TargetFormat Format() const { return format_; }
    int AntiAliasing() const { return antiAliasing_; }
    // 1, 2, 4 or 8; anything else is refused (logged).
    void SetAntiAliasing(int samples);

    bool Create();
    void Release();
    bool IsCreated() const { return !grid_.Empty(); }
    // The pixels, created on first use (clear black).
    PixelGrid& Grid();
    const PixelGrid* Pixels() const override { return IsCreated() ? &grid_ : nullptr; }
    void Clear(const Colour& colour);
    int ClearCount() const { return clears_; }

    // The active target; null is the screen.
    static const std::shared_ptr<RenderTarget>& Active();
    static void SetActive(std::shared_ptr<RenderTarget> target);

    static std::shared_ptr<RenderTarget> GetTemporary(int width, int height, int depthBits = 0,
                                                      TargetFormat format = TargetFormat::ARGB32);
    static void ReleaseTemporary(const std::shared_ptr<RenderTarget>& target);

    // A null destination is the screen, which keeps only the record. A
    // source without 2D pixels (a 3D table) copies nothing.
    static void Blit(const Texture& source, RenderTarget* destination, std::shared_ptr<const Material> material = nullptr,
                     int pass = -1);
    const BlitRecord& LastBlit() const { return lastBlit_; }
    static const BlitRecord& ScreenBlit();

    // Tests: no active target, no screen record.
    static void ResetShared();

private:
    PixelGrid grid_;
    int depthBits_;
    TargetFormat format_;
    int antiAliasing_ = 1;
    int clears_ = 0;
    BlitRecord lastBlit_;
};

}  // namespace stage
