#pragma once
// A panel: the group of widgets below it, with a depth that orders it among
// panels, an alpha that multiplies theirs, and an optional clip area.
//
// The clip area is the base region (centre x, centre y, width, height in the
// panel's local units) moved by the clip offset. A scroll view moves the
// panel's node and the clip offset in opposite directions, so the area stays
// put on screen while the content slides under it.
//
// Settings: depth, alpha, clipping ("none", "soft", "constrain"),
// clipRegion [cx, cy, w, h], clipOffset [x, y], clipSoftness [x, y],
// sortingOrder, renderQueue ("automatic", "startAt", "explicit"),
// startingRenderQueue.
//
// The render queue is recorded only: with StartAt the panel's widgets would
// draw from the starting queue upwards, with Explicit all in that queue.

#include "Stage/math/Bounds.h"
#include "Stage/math/Rect.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/LayoutVersion.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/TreeKind.h"

#include <array>

namespace stage {

class ClipPanel : public CopyableComponent<ClipPanel> {
public:
    // A hit reads the panel above it.
    TreeKindMask TreeKinds() const override { return TreeKindBit(TreeKind::ClipPanel); }
    enum class Clipping { None, SoftClip, ConstrainButDontClip };
    enum class RenderQueue { Automatic, StartAt, Explicit };
    static constexpr int kDefaultStartingRenderQueue = 3000;

    void ReadSettings(const SettingsReader& s) override;

    int Depth() const { return depth_; }
    void SetDepth(int d) { LayoutVersion::Assign(depth_, d); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }
    RenderQueue GetRenderQueue() const { return renderQueue_; }
    int StartingRenderQueue() const { return startingRenderQueue_; }
    void SetRenderQueue(RenderQueue mode, int startingQueue) {
        renderQueue_ = mode;
        startingRenderQueue_ = startingQueue;
    }
    float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float a);
    // Own alpha times the alpha of every panel above.
    float FinalAlpha() const;

    Clipping GetClipping() const { return clipping_; }
    void SetClipping(Clipping c) { LayoutVersion::Assign(clipping_, c); }
    bool Clips() const { return clipping_ == Clipping::SoftClip; }
    bool HasClipArea() const { return clipping_ != Clipping::None; }

    // (centre x, centre y, width, height).
    const Vector4& BaseClipRegion() const { return baseClipRegion_; }
    void SetBaseClipRegion(const Vector4& r);
    const Vector2& ClipOffset() const { return clipOffset_; }
    void SetClipOffset(const Vector2& o) { LayoutVersion::Assign(clipOffset_, o); }
    const Vector2& ClipSoftness() const { return clipSoftness_; }
    void SetClipSoftness(const Vector2& s) { clipSoftness_ = s; }
    // The base region moved by the clip offset.
    Vector4 FinalClipRegion() const;
    // The clip area in local units; without one, the view of the camera that
    // sees the panel's layer (or an empty rectangle when none does).
    Rect LocalClipRect() const;
    // Width and height of LocalClipRect.
    Vector2 ViewSize() const;
    // Bottom-left, top-left, top-right, bottom-right of LocalClipRect.
    std::array<Vector3, 4> WorldCorners() const;

    // A world point inside the clip area (always true without one).
    bool IsVisible(const Vector3& worldPoint) const;
    // World corners of a rectangle overlapping the clip area.
    bool IsVisible(const std::array<Vector3, 4>& worldCorners) const;

    // How far the clip area must move (in local units) so that content with
    // these local bounds fills it where the content is larger, and lies
    // inside it where the content is smaller.
    Vector2 ConstrainOffset(const Vector2& contentMin, const Vector2& contentMax) const;

    // Moves the panel's node to a new local position and the clip offset the
    // other way, so the clip area keeps its place under the parent.
    void SetLocalPositionKeepingClip(const Vector3& localPosition);
    void MoveKeepingClip(const Vector3& localDelta);

private:
    int depth_ = 0;
    int sortingOrder_ = 0;
    RenderQueue renderQueue_ = RenderQueue::Automatic;
    int startingRenderQueue_ = kDefaultStartingRenderQueue;
    float alpha_ = 1.0f;
    Clipping clipping_ = Clipping::None;
    Vector4 baseClipRegion_{0.0f, 0.0f, 300.0f, 200.0f};
    Vector2 clipOffset_{0.0f};
    Vector2 clipSoftness_{4.0f, 4.0f};
};

}  // namespace stage
