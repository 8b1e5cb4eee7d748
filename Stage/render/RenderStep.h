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

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace stage {

class CameraView;
class NodeComponent;
class PostEffect;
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
    PostEffect* AsPostEffect(NodeComponent& c);
    static constexpr std::size_t kKnownComponents = 256;

    World& world_;
    RegistrationList<CameraView> cameras_;
    RegistrationList<SurfaceRenderer> renderers_;
    std::vector<CameraView*> byDepth_;
    std::vector<CameraView*> frameOrder_;
    // The cameras' components by creation index, with the post effect each
    // is (or null): a component's type never changes, and the cross-cast
    // costs more than a camera's frame without effects.
    std::vector<std::pair<std::uint64_t, PostEffect*>> effectOf_;
    bool rendering_ = false;
};

}  // namespace stage
