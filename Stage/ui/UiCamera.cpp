#include "Stage/ui/UiCamera.h"

#include "Stage/render/RenderStep.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"

#include <algorithm>

namespace stage {

UiCamera::UiCamera() {
    SetOrthographic(true);
    SetOrthographicSize(1.0f);
    SetClipPlanes(-1000.0f, 1000.0f);
}

void UiCamera::ReadSettings(const SettingsReader& s) {
    CameraView::ReadSettings(s);
    eventMask_ = s.GetLayerMask("eventMask", eventMask_);
    eventRange_ = s.GetFloat("eventRange", eventRange_);
}

Vector2 UiCamera::ViewSize() const {
    const float h = Orthographic() ? 2.0f * OrthographicSize() : 0.0f;
    return {h * Aspect(), h};
}

float UiCamera::WorldUnitsPerPixel() const {
    const Rect r = PixelRect();
    return r.height > 0.0f ? 2.0f * OrthographicSize() / r.height : 0.0f;
}

std::vector<UiCamera*> UiCamera::AllByDepth(World& world) {
    std::vector<UiCamera*> cams;
    AllByDepth(world, cams);
    return cams;
}

void UiCamera::AllByDepth(World& world, std::vector<UiCamera*>& out) {
    out.clear();
    // Render order has equal depths in creation order; each camera goes after
    // those of its depth or higher, so they keep it (a stable sort, without
    // the sort's scratch buffer; there are a few cameras).
    const auto higherFirst = [](const UiCamera* a, const UiCamera* b) { return a->Depth() > b->Depth(); };
    for (CameraView* c : RenderStep::Of(world).CamerasByDepth()) {
        if (auto* ui = dynamic_cast<UiCamera*>(c); ui && ui->IsLive()) {
            out.insert(std::upper_bound(out.begin(), out.end(), ui, higherFirst), ui);
        }
    }
}

UiCamera* UiCamera::ForLayer(World& world, int layer) {
    for (UiCamera* c : AllByDepth(world)) {
        if (c->SeesLayer(layer)) return c;
    }
    return nullptr;
}

}  // namespace stage
