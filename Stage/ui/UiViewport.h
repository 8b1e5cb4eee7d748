#pragma once
// Ties a camera's viewport to an area of the screen marked by two nodes
// seen through a source UI camera: each late frame it works out the
// normalised screen rectangle between the top-left and bottom-right nodes,
// and hands it (with orthographic size fullSize x the rectangle's height)
// to the UI camera on its own node when there is one.
//
// Settings: sourceCamera, topLeft, bottomRight (node paths), fullSize.

#include "Stage/math/Rect.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {

class UiCamera;

class UiViewport : public CopyableComponent<UiViewport> {
public:
    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;
    void OnLateFrame() override { Apply(); }

    UiCamera* SourceCamera() const;
    void SetSourceCamera(UiCamera* c);
    void SetCorners(SceneNode* topLeft, SceneNode* bottomRight);
    float fullSize = 1.0f;

    // The rectangle last worked out (normalised screen units).
    const Rect& ViewRect() const { return rect_; }
    // False when the camera or a corner is missing.
    bool Apply();

private:
    NodeRef source_;
    NodeRef topLeft_;
    NodeRef bottomRight_;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace stage
