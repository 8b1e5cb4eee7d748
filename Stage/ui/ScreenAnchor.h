#pragma once
// Keeps its node at a side or corner of a UI camera's view (the top-right
// corner, the bottom edge's middle, ...), moved by a fraction of the view
// and by screen pixels. With runOnlyOnce it places the node once, when it
// starts (and whenever the side is set); otherwise every frame.
//
// Settings: side (a pivot name), relativeOffset [x, y], pixelOffset [x, y],
// camera (node path of a UI camera; default the one that sees the node's
// layer), runOnlyOnce.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/UiPivot.h"

namespace stage {

class UiCamera;

class ScreenAnchor : public CopyableComponent<ScreenAnchor> {
public:
    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override { v.Visit(camera_); }
    void OnStart() override;
    void OnFrame() override;

    Pivot Side() const { return side_; }
    // Places the node at once.
    void SetSide(Pivot side);
    Vector2 relativeOffset{0.0f};
    Vector2 pixelOffset{0.0f};
    bool runOnlyOnce = true;

    UiCamera* Camera() const;
    void SetCamera(UiCamera* c);

    // Places the node now; false without a camera.
    bool Apply();

private:
    Pivot side_ = Pivot::Center;
    NodeRef camera_;
};

}  // namespace stage
