#pragma once
// The reveal shape on the viewer's "FogOfWarMask" child: when the fog camera
// has rendered, it clears the alpha of a disc of the camera's target, centred
// where the camera's projection puts the viewer, with a radius of half the
// fog's brush size across the texture (the brush is 0.02 per tile of view).
// A stand-in for the scene's drawn reveal shapes.

#include <vector>

#include "Stage/scene/NodeComponent.h"

namespace stage {
class CameraView;
}

class FogRevealShape : public stage::CopyableComponent<FogRevealShape> {
public:
    static constexpr const char* kNodeName = "FogOfWarMask";
    static constexpr float kDefaultBrush = 0.2f;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { OnDisabled(); }

    // The disc in the camera's target.
    void Draw(stage::CameraView& camera) const;
    // Every live shape of the camera's world.
    static void DrawAll(stage::CameraView& camera);

private:
    static std::vector<FogRevealShape*>& Live();
};
