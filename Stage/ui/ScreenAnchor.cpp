/*
 * Puts a node at a pivot of a UI camera's view by turning a viewport point into world space and
 * adding a pixel offset along the camera's axes. OnStart, SetSide and, when runOnlyOnce is off,
 * OnFrame all place the node through Apply.
 */
#include "Stage/ui/ScreenAnchor.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/UiSettings.h"

namespace stage {

void ScreenAnchor::ReadSettings(const SettingsReader& s) {
    side_ = uisettings::ReadPivot(s, "side", side_);
    relativeOffset = s.GetVector2("relativeOffset", relativeOffset);
    pixelOffset = s.GetVector2("pixelOffset", pixelOffset);
    if (s.Has("camera")) camera_ = s.GetNodeRef("camera");
    runOnlyOnce = s.GetBool("runOnlyOnce", runOnlyOnce);
}

UiCamera* ScreenAnchor::Camera() const {
    // The set camera wins; if it is gone or has no UiCamera, the one for the node's layer is used.
    if (SceneNode* c = camera_.Get()) {
        if (UiCamera* cam = c->GetComponent<UiCamera>()) return cam;
    }
    const SceneNode* n = Node();
    World* w = GetWorld();
    return n && w ? UiCamera::ForLayer(*w, n->Layer()) : nullptr;
}

void ScreenAnchor::SetCamera(UiCamera* c) { camera_ = NodeRef(c ? c->Node() : nullptr); }

void ScreenAnchor::SetSide(Pivot side) {
    side_ = side;
    Apply();
}

bool ScreenAnchor::Apply() {
    SceneNode* n = Node();
    UiCamera* cam = Camera();
    if (!n || !cam || !cam->Node()) return false;
    const Vector2 vp = PivotOffset(side_) + relativeOffset;
    Vector3 p = cam->ViewportToWorld(vp);
    const float u = cam->WorldUnitsPerPixel();
    const Placement& cp = cam->Node()->GetPlacement();
    // Pixels become world units first: with u = 0.01, a pixelOffset.x of 20 moves the node 0.2
    // along the camera's right.
    p += cp.Right() * (pixelOffset.x * u) + cp.Up() * (pixelOffset.y * u);
    // Only the place on the screen changes, not the node's depth.
    p.z = n->GetPlacement().WorldPosition().z;
    n->GetPlacement().SetWorldPosition(p);
    return true;
}

void ScreenAnchor::OnStart() { Apply(); }

void ScreenAnchor::OnFrame() {
    if (!runOnlyOnce) Apply();
}

}  // namespace stage
