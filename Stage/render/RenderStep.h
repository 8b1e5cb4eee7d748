#pragma once
// The render step of one world (frame step 9), real where the game reads
// back and drawing nothing. Every live camera, UI and 3D, in ascending depth
// (ties in creation order), runs:
//   1. the before-cull listeners, then the before-cull hooks of its node;
//   2. visibility: each live renderer on a layer of the culling mask whose
//      world bounds meet the frustum gets the about-to-draw hook on its
//      node's components, once for this camera;
//   3. a camera with a target clears it: skybox and solid colour fill it
//      with the background colour, depth only and nothing keep its pixels;
//   4. the post effects of its node (PostEffect);
//   5. the after-render hooks of its node.
// After the last camera the frame's immediate draws are closed; the clock's
// rendered-frame count then grows (FrameLoop).

#include "Stage/render/RegistrationList.h"
#include "Stage/scene/RenderPass.h"

#include <vector>

namespace stage {

class CameraView;
class SurfaceRenderer;
class World;

class RenderStep final : public RenderPass {
public:
    // The world's render step, installed on first use.
    static RenderStep& Of(World& world);
    explicit RenderStep(World& world) : world_(world) {}

    void Render() override;
    // One camera's steps 1 to 5, now.
    void RenderCamera(CameraView& camera);

    void AddCamera(CameraView& c);
    void RemoveCamera(CameraView& c);
    void AddRenderer(SurfaceRenderer& r);
    void RemoveRenderer(SurfaceRenderer& r);

    // Live cameras in render order.
    const std::vector<CameraView*>& CamerasByDepth();
    std::size_t RendererCount() const { return renderers_.Size(); }

private:
    void Visibility(CameraView& camera);
    void ClearTarget(CameraView& camera);
    void PostEffects(CameraView& camera);

    World& world_;
    RegistrationList<CameraView> cameras_;
    RegistrationList<SurfaceRenderer> renderers_;
    std::vector<CameraView*> byDepth_;
    std::vector<CameraView*> frameOrder_;
    bool rendering_ = false;
};

}  // namespace stage
