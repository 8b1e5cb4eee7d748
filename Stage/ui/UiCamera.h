#pragma once
// A camera that draws widgets and receives pointer events for them: a
// CameraView, orthographic by default (size 1, planes -1000..1000), so it
// shares the projection and joins the same render order as every camera.
// Its view is 2 x orthographicSize world units high and as wide as the
// aspect of its pixel rectangle makes it, centred on the camera's node and
// looking along its forward axis. Screen coordinates are pixels with the
// origin at the bottom-left.
//
// Pointer hits reach nodes whose layer is in both the culling mask and the
// event mask; cameras are tried from the highest depth down.
//
// Settings: those of CameraView, eventMask and eventRange.

#include "Stage/render/CameraView.h"

#include <cstdint>
#include <vector>

namespace stage {

class World;

class UiCamera : public CopyableComponent<UiCamera, CameraView> {
public:
    UiCamera();
    void ReadSettings(const SettingsReader& s) override;

    std::uint32_t EventMask() const { return eventMask_; }
    void SetEventMask(std::uint32_t m) { Store(eventMask_, m); }
    // How far along its rays events reach; 0 or less: from the near to the
    // far clip plane.
    float EventRange() const { return eventRange_; }
    void SetEventRange(float r) { Store(eventRange_, r); }
    bool ReceivesEventsOn(int layer) const { return SeesLayer(layer) && (eventMask_ & (1u << layer)) != 0; }

    // World size of the view.
    Vector2 ViewSize() const;
    // Points of the camera plane (distance 0) and their screen positions.
    Vector3 ViewportToWorld(const Vector2& viewport) const { return ViewportToWorldPoint({viewport, 0.0f}); }
    // z: distance along the view.
    Vector3 WorldToViewport(const Vector3& world) const { return WorldToViewportPoint(world); }
    Vector3 ScreenToWorld(const Vector2& screen) const { return ScreenToWorldPoint({screen, 0.0f}); }
    Vector2 WorldToScreen(const Vector3& world) const { return Vector2(WorldToScreenPoint(world)); }
    Vector2 ScreenToViewport(const Vector2& screen) const { return Vector2(ScreenToViewportPoint({screen, 0.0f})); }
    Ray ScreenPointToRay(const Vector2& screen) const { return CameraView::ScreenPointToRay({screen, 0.0f}); }
    // World units per screen pixel.
    float WorldUnitsPerPixel() const;

    // Live UI cameras of the world, highest depth first (creation order among
    // equal depths).
    static std::vector<UiCamera*> AllByDepth(World& world);
    // The same into `out`, which keeps its storage: the pointer router asks
    // every frame, and an idle frame allocates nothing.
    static void AllByDepth(World& world, std::vector<UiCamera*>& out);
    // The first of those that sees the layer; null when none does.
    static UiCamera* ForLayer(World& world, int layer);

private:
    std::uint32_t eventMask_ = 0xFFFFFFFFu;
    float eventRange_ = 0.0f;
};

}  // namespace stage
