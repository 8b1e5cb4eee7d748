/*
 * Works out the panel's clip rectangle in the node's local space and answers questions about it.
 * LocalClipRect is the common base: view size, world corners, both visibility tests and the
 * constraint offset start from it, so they agree on the same area. World points are brought into
 * local space before they are compared. Scrolling goes through MoveKeepingClip, which changes the
 * node's position and the clip offset together.
 */
#include "Stage/ui/ClipPanel.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/UiSettings.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace stage {

void ClipPanel::ReadSettings(const SettingsReader& s) {
    depth_ = s.GetInt("depth", depth_);
    sortingOrder_ = s.GetInt("sortingOrder", sortingOrder_);
    if (s.Has("alpha")) SetAlpha(s.GetFloat("alpha", alpha_));
    clipping_ = uisettings::Choice(s, "clipping", clipping_,
                                   {{"none", Clipping::None},
                                    {"soft", Clipping::SoftClip},
                                    {"constrain", Clipping::ConstrainButDontClip}});
    if (s.Has("clipRegion")) {
        const auto v = s.GetFloats("clipRegion");
        if (v.size() == 4) SetBaseClipRegion({v[0], v[1], v[2], v[3]});
        else spdlog::error("{}: clipRegion is not [cx, cy, w, h]; ignored", s.Context());
    }
    clipOffset_ = s.GetVector2("clipOffset", clipOffset_);
    clipSoftness_ = s.GetVector2("clipSoftness", clipSoftness_);
    renderQueue_ = uisettings::Choice(s, "renderQueue", renderQueue_,
                                      {{"automatic", RenderQueue::Automatic},
                                       {"startAt", RenderQueue::StartAt},
                                       {"explicit", RenderQueue::Explicit}});
    startingRenderQueue_ = s.GetInt("startingRenderQueue", startingRenderQueue_);
    // Depth, clipping and the clip offset were written straight to their fields above, not through
    // the setters that use LayoutVersion::Assign, so the change is noted once here.
    LayoutVersion::Note();
}

// NaN and both infinities count as 1, because std::clamp would let a NaN through and it would then
// spread into every FinalAlpha below this panel.
void ClipPanel::SetAlpha(float a) { alpha_ = std::clamp(std::isfinite(a) ? a : 1.0f, 0.0f, 1.0f); }

float ClipPanel::FinalAlpha() const {
    float a = alpha_;
    const SceneNode* n = Node();
    for (const SceneNode* p = n ? n->Parent() : nullptr; p; p = p->Parent()) {
        if (const ClipPanel* up = p->GetComponent<ClipPanel>()) {
            // The nearest panel above already includes its own ancestors, so the walk stops here;
            // going on would count them twice. Alphas of 0.5 under 0.5 under 0.8 give 0.5 * (0.5 *
            // 0.8) = 0.2.
            a *= up->FinalAlpha();
            break;
        }
    }
    return a;
}

// A negative width or height becomes 0, so the clip rectangle never has its minimum above its
// maximum.
void ClipPanel::SetBaseClipRegion(const Vector4& r) {
    LayoutVersion::Assign(baseClipRegion_, Vector4(r.x, r.y, std::max(r.z, 0.0f), std::max(r.w, 0.0f)));
}

Vector4 ClipPanel::FinalClipRegion() const {
    return {baseClipRegion_.x + clipOffset_.x, baseClipRegion_.y + clipOffset_.y, baseClipRegion_.z, baseClipRegion_.w};
}

Rect ClipPanel::LocalClipRect() const {
    if (HasClipArea()) {
        const Vector4 r = FinalClipRegion();
        // Turns the centre form into a corner form: the region (0, 0, 300, 200) with a clip offset
        // of (10, 0) starts at x = 10 - 150 = -140 and y = -100.
        return {r.x - r.z * 0.5f, r.y - r.w * 0.5f, r.z, r.w};
    }
    const SceneNode* n = Node();
    World* w = GetWorld();
    UiCamera* cam = (n && w) ? UiCamera::ForLayer(*w, n->Layer()) : nullptr;
    if (!cam) return {};
    const Vector3 a = n->GetPlacement().InverseTransformPoint(cam->ViewportToWorld({0.0f, 0.0f}));
    const Vector3 b = n->GetPlacement().InverseTransformPoint(cam->ViewportToWorld({1.0f, 1.0f}));
    // A rotated or mirrored panel can swap the two view corners in local space, so minimum and
    // maximum are sorted out per axis.
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

Vector2 ClipPanel::ViewSize() const { return LocalClipRect().Size(); }

std::array<Vector3, 4> ClipPanel::WorldCorners() const {
    const Rect r = LocalClipRect();
    std::array<Vector3, 4> c{Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
                             Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
    if (const SceneNode* n = Node()) {
        for (auto& v : c) v = n->GetPlacement().TransformPoint(v);
    }
    return c;
}

bool ClipPanel::IsVisible(const Vector3& worldPoint) const {
    // Only SoftClip hides anything. With ConstrainButDontClip the panel has a clip area, yet every
    // point counts as visible.
    if (!Clips()) return true;
    const SceneNode* n = Node();
    if (!n) return true;
    const Vector3 p = n->GetPlacement().InverseTransformPoint(worldPoint);
    const Rect r = LocalClipRect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

// Compares the bounding box of the four corners in panel space with the clip area. A turned
// rectangle can therefore count as visible when only its box overlaps, and touching edges count
// too.
bool ClipPanel::IsVisible(const std::array<Vector3, 4>& worldCorners) const {
    if (!Clips()) return true;
    const SceneNode* n = Node();
    if (!n) return true;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector3 p = n->GetPlacement().InverseTransformPoint(worldCorners[i]);
        if (i == 0) {
            x0 = x1 = p.x;
            y0 = y1 = p.y;
        } else {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    const Rect r = LocalClipRect();
    return x1 >= r.xMin() && x0 <= r.xMax() && y1 >= r.yMin() && y0 <= r.yMax();
}

namespace {
// Returns the shift of the clip span (cmin..cmax) along one axis. For a clip of -100..100, larger
// content at 0..400 gives 0 - (-100) = 100, so the clip becomes 0..200 and shows no gap; smaller
// content at 150..200 gives 200 - 100 = 100, so the clip just takes it in.
float AxisOffset(float cmin, float cmax, float bmin, float bmax) {
    if (bmax - bmin > cmax - cmin) {
        if (cmin < bmin) return bmin - cmin;
        if (cmax > bmax) return bmax - cmax;
    } else {
        if (bmin < cmin) return bmin - cmin;
        if (bmax > cmax) return bmax - cmax;
    }
    return 0.0f;
}
}  // namespace

Vector2 ClipPanel::ConstrainOffset(const Vector2& contentMin, const Vector2& contentMax) const {
    const Rect r = LocalClipRect();
    return {AxisOffset(r.xMin(), r.xMax(), contentMin.x, contentMax.x),
            AxisOffset(r.yMin(), r.yMax(), contentMin.y, contentMax.y)};
}

void ClipPanel::SetLocalPositionKeepingClip(const Vector3& localPosition) {
    SceneNode* n = Node();
    if (!n) return;
    MoveKeepingClip(localPosition - n->GetPlacement().LocalPosition());
}

void ClipPanel::MoveKeepingClip(const Vector3& localDelta) {
    SceneNode* n = Node();
    if (!n) return;
    auto& p = n->GetPlacement();
    p.SetLocalPosition(p.LocalPosition() + localDelta);
    // The delta is in the parent's space while the clip offset is in the panel's own units, so
    // rotation and scale are undone first. A move of 10 at scale 2 changes the offset by -5, which
    // the scale turns back into -10. An axis with scale 0 has no inverse and leaves the offset
    // alone.
    Vector3 inPanel = p.LocalRotation().Inverse() * localDelta;
    const Vector3 s = p.LocalScale();
    inPanel.x = s.x != 0.0f ? inPanel.x / s.x : 0.0f;
    inPanel.y = s.y != 0.0f ? inPanel.y / s.y : 0.0f;
    SetClipOffset(clipOffset_ - Vector2(inPanel.x, inPanel.y));
}

}  // namespace stage
