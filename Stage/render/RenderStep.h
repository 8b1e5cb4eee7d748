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
// Only the hooks can tell what a camera saw, so the step visits only what
// has one: the renderers on nodes with an about-to-draw hook (kept while
// the world's tree and the renderer list stand), and a camera node's
// before-cull and after-render hooks and post effects only when it has
// them (kept per camera on the same tree version). A visit that changes
// the tree is seen at once: the walk goes on over every renderer after it.
// What a camera's cull found is kept, with what it read, while the tree, the
// renderer list, the camera's view and mask, every layer (SceneNode::LayerChanges) and
// bounds count (GeometryBuffer::BoundsChanges) stand and each renderer it
// tested stands in place: a still frame calls the hooks of the renderers
// seen last time, in the same order, and culls nothing. A hook that changes
// any of these is seen before the next renderer, which is culled afresh
// from there on, as the walk above.
// A frame in which nothing any camera reads moved (the camera and renderer
// lists, the tree, every placement, layer, bounds and camera setting, the
// screen's size), after one that ran whole on the same and left every cull
// kept, with no before-cull listener and no camera node with a hook or
// effect, is the last one again: each camera's kept draws replayed in
// order, its target cleared, and nothing looked up. A change made by one
// of those draws sends the cameras after it the whole way.

#include "Stage/render/Frustum.h"
#include "Stage/render/RegistrationList.h"
#include "Stage/scene/RenderPass.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace stage {

class CameraView;
class NodeComponent;
class PostEffect;
class SceneNode;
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
    // The renderers a camera's visibility visits: those whose node has an
    // about-to-draw hook (for tests and benchmarks).
    std::size_t ListeningRendererCount();
    // Frames that were the last one again (for tests and benchmarks).
    std::uint64_t StillFrames() const { return stillFrames_; }

private:
    // Which hooks a camera's node has, as of a tree version.
    struct CameraHooks {
        const CameraView* camera = nullptr;
        std::uint64_t creation = 0;
        std::uint64_t tree = 0;
        bool beforeCull = false;
        bool afterRender = false;
        bool effects = false;
    };
    const CameraHooks& HooksOf(CameraView& camera);
    // One camera's last cull and what it read.
    struct KeptVisibility {
        const CameraView* camera = nullptr;
        std::uint64_t creation = 0;
        bool taken = false;
        bool busy = false;     // its camera is culling (a hook may render it again)
        bool spoiled = false;  // a cull inside the busy one ran hooks unseen
        std::uint64_t tree = 0;
        std::uint64_t list = 0;
        std::uint64_t view = 0;  // CameraView::ViewSerial
        std::uint32_t mask = 0;
        std::uint64_t layers = 0;
        std::uint64_t bounds = 0;
        std::uint64_t at = 0;  // Placement::ChangeCount when the cull began
        std::optional<Frustum> frustum;
        // One for each listening renderer: its node's layer and, when its
        // bounds met the frustum test, the node they are placed by.
        struct Read {
            int layer = 0;
            bool tested = false;
            const SceneNode* boundsNode = nullptr;
        };
        std::vector<Read> read;
        std::vector<std::size_t> seen;  // indexes into renderers_ of those drawn
    };
    KeptVisibility& KeptVisibilityOf(CameraView& camera);
    bool VisibilityStands(CameraView& camera, const KeptVisibility& kept) const;
    // One renderer's cull for a camera and its hook when seen; `read`, when
    // given, takes what the cull read.
    bool Cull(CameraView& camera, std::optional<Frustum>& frustum, SurfaceRenderer& r, KeptVisibility::Read* read);
    void ReplayVisibility(CameraView& camera, KeptVisibility& kept);
    // Steps 3 to 5 of one camera, with the hooks as its steps 1 and 2 found them.
    void FinishCamera(CameraView& camera, CameraHooks hooks);
    // What a still frame reads, and the cameras it renders in their order.
    struct StillKey {
        std::uint64_t cameras = 0, renderers = 0, tree = 0;    // the lists' and the tree's versions
        std::uint64_t placements = 0, layers = 0, bounds = 0;  // the counts of all their changes
        std::uint64_t settings = 0;                             // CameraView::SettingsCount
        std::size_t listeners = 0;                              // before-cull listeners
        int width = 0, height = 0;                              // the screen's
        bool operator==(const StillKey&) const = default;
    };
    struct StillCamera {
        CameraView* camera = nullptr;
        KeptVisibility* kept = nullptr;
        bool draws = false;  // its kept cull saw a renderer
    };
    StillKey StillKeyNow() const;
    // After a whole frame that began on `key`: keeps it as the still frame
    // when nothing moved while it ran and every camera can be replayed.
    void TakeStillFrame(const StillKey& key);
    // Renders the kept frame; a camera whose replay changed what the frame
    // reads, or another's kept cull, sends the rest the whole way.
    void RenderStillFrame();
    void RefreshListening();
    void Visibility(CameraView& camera);
    void ClearTarget(CameraView& camera);
    void PostEffects(CameraView& camera);
    PostEffect* AsPostEffect(NodeComponent& c);
    static constexpr std::size_t kKnownComponents = 256;

    World& world_;
    RegistrationList<CameraView> cameras_;
    RegistrationList<SurfaceRenderer> renderers_;
    std::vector<CameraView*> byDepth_;
    // Each listed camera's depth when byDepth_ was sorted (NaN for a hole),
    // as of the list version beside it.
    std::vector<float> depthOf_;
    std::uint64_t byDepthList_ = 0;
    bool byDepthTaken_ = false;
    std::vector<CameraView*> frameOrder_;
    // The cameras' components by creation index, with the post effect each
    // is (or null): a component's type never changes, and the cross-cast
    // costs more than a camera's frame without effects.
    std::vector<std::pair<std::uint64_t, PostEffect*>> effectOf_;
    std::vector<CameraHooks> cameraHooks_;
    // On the heap: a hook may render a new camera while another's is read.
    std::vector<std::unique_ptr<KeptVisibility>> visibility_;
    // Indexes into renderers_ of those whose node has an about-to-draw hook,
    // as of the tree version and list version beside them.
    std::vector<std::size_t> listening_;
    std::uint64_t listeningTree_ = 0;
    std::uint64_t listeningList_ = 0;
    bool listeningTaken_ = false;
    bool rendering_ = false;
    // Dropped by every cull outside a still frame's replay.
    bool stillTaken_ = false;
    StillKey still_;
    std::vector<StillCamera> stillCameras_;
    std::uint64_t stillFrames_ = 0;
};

}  // namespace stage
