#pragma once
// A camera that draws widgets and receives pointer events for them. It is
// orthographic: its view is 2 x orthographicSize world units high and as
// wide as the aspect of its pixel rectangle (the viewport of the screen)
// makes it, centred on the camera's node and looking along its forward axis.
// Screen coordinates are pixels with the origin at the bottom-left.
//
// Pointer hits reach nodes whose layer is in both the culling mask and the
// event mask; cameras are tried from the highest depth down.
//
// Settings: orthographicSize, depth, cullingMask, eventMask, viewport
// [x, y, w, h] (0..1 of the screen), nearClip, farClip.

#include "Stage/math/Rect.h"
#include "Stage/math/Ray.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"

#include <cstdint>
#include <vector>

namespace stage {

class World;

class UiCamera : public CopyableComponent<UiCamera> {
public:
    void ReadSettings(const SettingsReader& s) override;

    float OrthographicSize() const { return orthographicSize_; }
    // Sizes of 0 or less (or not finite) are refused with a logged error.
    void SetOrthographicSize(float s);
    int Depth() const { return depth_; }
    void SetDepth(int d) { depth_ = d; }
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t m) { cullingMask_ = m; }
    std::uint32_t EventMask() const { return eventMask_; }
    void SetEventMask(std::uint32_t m) { eventMask_ = m; }
    // Normalised viewport rectangle of the screen.
    const Rect& Viewport() const { return viewport_; }
    void SetViewport(const Rect& r) { viewport_ = r; }
    float NearClip() const { return nearClip_; }
    float FarClip() const { return farClip_; }
    void SetClipPlanes(float nearClip, float farClip);

    bool SeesLayer(int layer) const;
    bool ReceivesEventsOn(int layer) const;

    // The camera's rectangle on the screen in pixels.
    Rect PixelRect() const;
    bool ContainsScreenPoint(const Vector2& screen) const;
    // World size of the view.
    Vector2 ViewSize() const;

    // Viewport points are 0..1 across the camera's rectangle.
    Vector3 ViewportToWorld(const Vector2& viewport) const;
    Vector3 WorldToViewport(const Vector3& world) const;  // z: distance along the view
    Vector3 ScreenToWorld(const Vector2& screen) const;
    Vector2 WorldToScreen(const Vector3& world) const;
    Vector2 ScreenToViewport(const Vector2& screen) const;
    // The ray from the camera plane through the screen point along the view.
    Ray ScreenPointToRay(const Vector2& screen) const;
    // World units per screen pixel.
    float WorldUnitsPerPixel() const;

    // Live cameras of the world, highest depth first (creation order among
    // equal depths).
    static std::vector<UiCamera*> AllByDepth(const World& world);
    // The first of those that sees the layer; null when none does.
    static UiCamera* ForLayer(const World& world, int layer);

private:
    float orthographicSize_ = 1.0f;
    int depth_ = 0;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    std::uint32_t eventMask_ = 0xFFFFFFFFu;
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    float nearClip_ = -1000.0f;
    float farClip_ = 1000.0f;
};

}  // namespace stage
