/*
 * Keeps a target's pixels in a grid that exists only between creation and release, and carries out
 * blits on the CPU. Clear and Blit reach the grid through Grid(), which creates it when needed.
 * Blit scales the source's pixels into the destination, then leaves a BlitRecord on it; with no
 * destination the record goes to the state shared by the whole program. That state also holds the
 * active target, while temporary targets are passed on to RenderTargetPool.
 */
#include "Stage/render/RenderTarget.h"

#include "Stage/render/RenderTargetPool.h"

#include <spdlog/spdlog.h>

namespace stage {

namespace {

struct Shared {
    std::shared_ptr<RenderTarget> active;
    BlitRecord screen;
};

Shared& State() {
    static Shared state;
    return state;
}

void Record(BlitRecord& r, const Texture& source, std::shared_ptr<const Material> material, int pass) {
    ++r.count;
    r.source = source.Name();
    r.material = std::move(material);
    r.pass = pass;
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, int depthBits, TargetFormat format, std::string name)
    : Texture(std::move(name), width, height), depthBits_(depthBits), format_(format) {
    if (!PixelGrid::ValidSize(width, height)) {
        spdlog::error("RenderTarget {}: size {} x {} refused; 1 x 1 instead", Name(), width, height);
        SetSize(1, 1);
    }
    SetWrap(TextureWrap::Clamp);
}

void RenderTarget::SetAntiAliasing(int samples) {
    if (samples != 1 && samples != 2 && samples != 4 && samples != 8) {
        spdlog::error("RenderTarget {}: antialiasing {} refused (1, 2, 4 or 8)", Name(), samples);
        return;
    }
    antiAliasing_ = samples;
}

// Pixels that already exist survive a repeated call; only an empty grid is filled, with all four
// channels zero.
bool RenderTarget::Create() {
    if (!IsCreated()) grid_ = PixelGrid(Width(), Height(), Colour32{0, 0, 0, 0});
    return IsCreated();
}

void RenderTarget::Release() { grid_ = PixelGrid(); }

PixelGrid& RenderTarget::Grid() {
    Create();
    return grid_;
}

void RenderTarget::Clear(const Colour& colour) {
    Grid().Fill(colour.ToColour32());
    ++clears_;
}

const std::shared_ptr<RenderTarget>& RenderTarget::Active() { return State().active; }

// The shared state owns a reference, so the active target stays alive until another one, or null,
// replaces it.
void RenderTarget::SetActive(std::shared_ptr<RenderTarget> target) { State().active = std::move(target); }

std::shared_ptr<RenderTarget> RenderTarget::GetTemporary(int width, int height, int depthBits, TargetFormat format) {
    return RenderTargetPool::GetInstance().Get(width, height, depthBits, format);
}

void RenderTarget::ReleaseTemporary(const std::shared_ptr<RenderTarget>& target) {
    RenderTargetPool::GetInstance().Release(target);
}

void RenderTarget::Blit(const Texture& source, RenderTarget* destination, std::shared_ptr<const Material> material,
                        int pass) {
    if (!destination) {
        Record(State().screen, source, std::move(material), pass);
        return;
    }
    // Pixels() leaves an uncreated source uncreated, where Grid() would make it. A blit of a
    // target onto itself skips the scaling, which would read the grid it is writing; it is still
    // recorded below.
    if (const PixelGrid* from = source.Pixels(); from && from != &destination->grid_) {
        destination->Grid().ScaleFrom(*from, source.Wrap());
    }
    Record(destination->lastBlit_, source, std::move(material), pass);
}

const BlitRecord& RenderTarget::ScreenBlit() { return State().screen; }

void RenderTarget::ResetShared() { State() = Shared{}; }

}  // namespace stage
