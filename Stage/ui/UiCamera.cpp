#include "Stage/ui/UiCamera.h"

#include "Stage/input/ScreenInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
std::uint32_t Mask(const SettingsReader& s, std::string_view key, std::uint32_t def) {
    if (!s.Has(key)) return def;
    const nlohmann::json* raw = s.Raw(key);
    if (raw && raw->is_number_integer()) return static_cast<std::uint32_t>(raw->get<std::int64_t>());
    // A list of layer numbers.
    std::uint32_t m = 0;
    for (int layer : s.GetInts(key)) {
        if (layer >= 0 && layer < 32) m |= 1u << layer;
        else spdlog::error("{}: {} names layer {}, not 0..31", s.Context(), key, layer);
    }
    return m;
}
}  // namespace

void UiCamera::ReadSettings(const SettingsReader& s) {
    if (s.Has("orthographicSize")) SetOrthographicSize(s.GetFloat("orthographicSize", orthographicSize_));
    depth_ = s.GetInt("depth", depth_);
    cullingMask_ = Mask(s, "cullingMask", cullingMask_);
    eventMask_ = Mask(s, "eventMask", eventMask_);
    if (s.Has("viewport")) {
        const auto v = s.GetFloats("viewport");
        if (v.size() == 4) viewport_ = {v[0], v[1], v[2], v[3]};
        else spdlog::error("{}: viewport is not [x, y, w, h]; ignored", s.Context());
    }
    SetClipPlanes(s.GetFloat("nearClip", nearClip_), s.GetFloat("farClip", farClip_));
}

void UiCamera::SetOrthographicSize(float s) {
    if (!(s > 0.0f) || !std::isfinite(s)) {
        spdlog::error("UiCamera: orthographic size {} refused", s);
        return;
    }
    orthographicSize_ = s;
}

void UiCamera::SetClipPlanes(float nearClip, float farClip) {
    if (!std::isfinite(nearClip) || !std::isfinite(farClip) || farClip <= nearClip) {
        spdlog::error("UiCamera: clip planes {}..{} refused", nearClip, farClip);
        return;
    }
    nearClip_ = nearClip;
    farClip_ = farClip;
}

bool UiCamera::SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ & (1u << layer)) != 0; }

bool UiCamera::ReceivesEventsOn(int layer) const { return SeesLayer(layer) && (eventMask_ & (1u << layer)) != 0; }

Rect UiCamera::PixelRect() const {
    const auto& screen = ScreenInfo::GetInstance();
    const float w = static_cast<float>(screen.Width());
    const float h = static_cast<float>(screen.Height());
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

bool UiCamera::ContainsScreenPoint(const Vector2& screen) const {
    const Rect r = PixelRect();
    return screen.x >= r.xMin() && screen.x <= r.xMax() && screen.y >= r.yMin() && screen.y <= r.yMax();
}

Vector2 UiCamera::ViewSize() const {
    const Rect r = PixelRect();
    const float aspect = r.height > 0.0f ? r.width / r.height : 1.0f;
    return {2.0f * orthographicSize_ * aspect, 2.0f * orthographicSize_};
}

Vector2 UiCamera::ScreenToViewport(const Vector2& screen) const {
    const Rect r = PixelRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return {0.0f, 0.0f};
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height};
}

Vector3 UiCamera::ViewportToWorld(const Vector2& vp) const {
    const Vector2 size = ViewSize();
    const Vector3 local((vp.x - 0.5f) * size.x, (vp.y - 0.5f) * size.y, 0.0f);
    const SceneNode* n = Node();
    if (!n) return local;
    return n->GetPlacement().WorldPosition() + n->GetPlacement().WorldRotation() * local;
}

Vector3 UiCamera::WorldToViewport(const Vector3& world) const {
    Vector3 local = world;
    if (const SceneNode* n = Node()) {
        local = n->GetPlacement().WorldRotation().Inverse() * (world - n->GetPlacement().WorldPosition());
    }
    const Vector2 size = ViewSize();
    return {local.x / size.x + 0.5f, local.y / size.y + 0.5f, local.z};
}

Vector3 UiCamera::ScreenToWorld(const Vector2& screen) const { return ViewportToWorld(ScreenToViewport(screen)); }

Vector2 UiCamera::WorldToScreen(const Vector3& world) const {
    const Vector3 vp = WorldToViewport(world);
    const Rect r = PixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height};
}

Ray UiCamera::ScreenPointToRay(const Vector2& screen) const {
    Vector3 forward = vec::Forward;
    if (const SceneNode* n = Node()) forward = n->GetPlacement().Forward();
    return Ray(ScreenToWorld(screen), forward);
}

float UiCamera::WorldUnitsPerPixel() const {
    const Rect r = PixelRect();
    return r.height > 0.0f ? 2.0f * orthographicSize_ / r.height : 0.0f;
}

std::vector<UiCamera*> UiCamera::AllByDepth(const World& world) {
    std::vector<UiCamera*> cams;
    for (UiCamera* c : world.FindComponents<UiCamera>()) {
        if (c->IsLive()) cams.push_back(c);
    }
    std::stable_sort(cams.begin(), cams.end(), [](const UiCamera* a, const UiCamera* b) { return a->depth_ > b->depth_; });
    return cams;
}

UiCamera* UiCamera::ForLayer(const World& world, int layer) {
    for (UiCamera* c : AllByDepth(world)) {
        if (c->SeesLayer(layer)) return c;
    }
    return nullptr;
}

}  // namespace stage
