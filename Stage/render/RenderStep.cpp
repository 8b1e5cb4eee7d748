#include "Stage/render/RenderStep.h"

#include "Stage/render/CameraView.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/ImmediateDraw.h"
#include "Stage/render/PostEffect.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/scene/Placement.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace stage {

RenderStep& RenderStep::Of(World& world) {
    if (auto* step = dynamic_cast<RenderStep*>(world.GetRenderPass())) return *step;
    auto step = std::make_unique<RenderStep>(world);
    RenderStep& ref = *step;
    world.SetRenderPass(std::move(step));
    return ref;
}

void RenderStep::AddCamera(CameraView& c) { cameras_.Add(c); }
void RenderStep::RemoveCamera(CameraView& c) { cameras_.Remove(c); }
void RenderStep::AddRenderer(SurfaceRenderer& r) { renderers_.Add(r); }
void RenderStep::RemoveRenderer(SurfaceRenderer& r) { renderers_.Remove(r); }

const std::vector<CameraView*>& RenderStep::CamerasByDepth() {
    // Kept while the list and every camera's depth stand.
    const auto& items = cameras_.Items();
    bool kept = byDepthTaken_ && byDepthList_ == cameras_.Version() && depthOf_.size() == items.size();
    for (std::size_t i = 0; kept && i < items.size(); ++i) {
        kept = items[i] ? items[i]->Depth() == depthOf_[i] : std::isnan(depthOf_[i]);
    }
    if (kept) return byDepth_;
    byDepthTaken_ = true;
    byDepthList_ = cameras_.Version();
    depthOf_.clear();
    byDepth_.clear();
    for (CameraView* c : items) {
        depthOf_.push_back(c ? c->Depth() : std::numeric_limits<float>::quiet_NaN());
        if (!c) continue;
        // Insertion keeps creation order among equal depths; cameras are few.
        auto at = byDepth_.end();
        while (at != byDepth_.begin() && (*(at - 1))->Depth() > c->Depth()) --at;
        byDepth_.insert(at, c);
    }
    return byDepth_;
}

void RenderStep::Render() {
    if (rendering_) {
        spdlog::error("RenderStep: a render inside the render; ignored");
        return;
    }
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{rendering_};
    rendering_ = true;
    const StillKey key = StillKeyNow();
    if (stillTaken_ && key == still_) {
        RenderStillFrame();
    } else {
        stillTaken_ = false;
        frameOrder_ = CamerasByDepth();
        // Cameras that went away during the frame stay in memory until the
        // frame's end; a camera no longer live is skipped.
        for (CameraView* c : frameOrder_) {
            if (c->IsLive()) RenderCamera(*c);
        }
        TakeStillFrame(key);
    }
    ImmediateDraw::GetInstance().EndFrame();
}

RenderStep::StillKey RenderStep::StillKeyNow() const {
    const ScreenInfo& screen = ScreenInfo::GetInstance();
    return {cameras_.Version(),          renderers_.Version(),           world_.TreeVersion(),
            Placement::ChangeCount(),    SceneNode::LayerChanges(),      GeometryBuffer::BoundsChanges(),
            CameraView::SettingsCount(), CameraView::BeforeCullListenerCount(), screen.Width(),
            screen.Height()};
}

void RenderStep::TakeStillFrame(const StillKey& key) {
    stillCameras_.clear();
    if (key.listeners != 0 || !(StillKeyNow() == key)) return;
    for (CameraView* c : frameOrder_) {
        if (!c->IsLive() || !c->Node()) return;
        const CameraHooks& hooks = HooksOf(*c);
        if (hooks.beforeCull || hooks.afterRender || hooks.effects) return;
        KeptVisibility& kept = KeptVisibilityOf(*c);
        // Its view kept (a camera too deep under its parents takes a new
        // one at every use) and its cull made on what the frame reads.
        if (!kept.taken || kept.busy || !c->view_.taken || kept.view != c->view_.serial || kept.tree != key.tree ||
            kept.list != key.renderers || kept.layers != key.layers || kept.bounds != key.bounds) {
            return;
        }
        stillCameras_.push_back({c, &kept, !kept.seen.empty()});
    }
    still_ = key;
    stillTaken_ = true;
}

void RenderStep::RenderStillFrame() {
    // A camera's steps 1 and 2 found no hook and its cull standing: what is
    // left of them is the kept cull's draws.
    ++stillFrames_;
    std::size_t i = 0;
    while (i < stillCameras_.size() && stillTaken_) {
        const StillCamera& still = stillCameras_[i++];
        CameraView& camera = *still.camera;
        if (!still.draws) {
            // Nothing runs that could change what the frame reads.
            if (camera.Target()) ClearTarget(camera);
            ++camera.renders_;
            continue;
        }
        ReplayVisibility(camera, *still.kept);
        FinishCamera(camera, CameraHooks{&camera, 0, still_.tree});
        // A cull anywhere drops the kept frame (a draw may have rendered
        // another camera); read the kept cull only while it stands.
        if (stillTaken_ && !(StillKeyNow() == still_ && still.kept->taken)) stillTaken_ = false;
    }
    for (; i < stillCameras_.size(); ++i) {
        CameraView* c = stillCameras_[i].camera;
        if (c->IsLive()) RenderCamera(*c);
    }
}

namespace {

bool NodeHasHook(const SceneNode& node, NodeComponent::CameraHook hook) {
    for (const auto& c : node.Components()) {
        if (c->HasCameraHook(hook)) return true;
    }
    return false;
}

}  // namespace

const RenderStep::CameraHooks& RenderStep::HooksOf(CameraView& camera) {
    const std::uint64_t tree = world_.TreeVersion();
    CameraHooks* kept = nullptr;
    for (CameraHooks& h : cameraHooks_) {
        if (h.camera == &camera && h.creation == camera.CreationIndex()) kept = &h;
    }
    if (kept && kept->tree == tree) return *kept;
    if (!kept) {
        // Cameras come and go rarely; those gone (an earlier one at this
        // address included) are let go of here.
        std::erase_if(cameraHooks_, [&](const CameraHooks& h) {
            return h.camera == &camera ||
                   std::find(cameras_.Items().begin(), cameras_.Items().end(), h.camera) == cameras_.Items().end();
        });
        kept = &cameraHooks_.emplace_back();
        kept->camera = &camera;
        kept->creation = camera.CreationIndex();
    }
    kept->tree = tree;
    const SceneNode* node = camera.Node();
    kept->beforeCull = node && NodeHasHook(*node, NodeComponent::CameraHook::BeforeCull);
    kept->afterRender = node && NodeHasHook(*node, NodeComponent::CameraHook::AfterRender);
    kept->effects = false;
    if (node) {
        for (const auto& c : node->Components()) {
            if (c->IsLive() && AsPostEffect(*c)) kept->effects = true;
        }
    }
    return *kept;
}

void RenderStep::RenderCamera(CameraView& camera) {
    SceneNode* node = camera.Node();
    if (!node) return;
    CameraView::NotifyBeforeCull(camera);
    // A copy, taken again only after a hook changed the tree (a hook may
    // render another camera, which adds to the kept ones).
    CameraHooks hooks = HooksOf(camera);
    if (hooks.beforeCull) {
        world_.CallOnNode(*node, "OnBeforeCull", [](NodeComponent& c) { c.OnBeforeCull(); });
    }
    Visibility(camera);
    FinishCamera(camera, hooks);
}

void RenderStep::FinishCamera(CameraView& camera, CameraHooks hooks) {
    ClearTarget(camera);
    if (hooks.tree != world_.TreeVersion()) hooks = HooksOf(camera);
    if (hooks.effects) PostEffects(camera);
    if (hooks.tree != world_.TreeVersion()) hooks = HooksOf(camera);
    if (hooks.afterRender) {
        world_.CallOnNode(*camera.Node(), "OnAfterRender", [](NodeComponent& c) { c.OnAfterRender(); });
    }
    ++camera.renders_;
}

void RenderStep::RefreshListening() {
    if (listeningTaken_ && listeningTree_ == world_.TreeVersion() && listeningList_ == renderers_.Version()) return;
    listeningTaken_ = true;
    listeningTree_ = world_.TreeVersion();
    listeningList_ = renderers_.Version();
    listening_.clear();
    const auto& items = renderers_.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const SceneNode* n = items[i] ? items[i]->Node() : nullptr;
        if (n && NodeHasHook(*n, NodeComponent::CameraHook::AboutToDraw)) listening_.push_back(i);
    }
}

std::size_t RenderStep::ListeningRendererCount() {
    RefreshListening();
    return listening_.size();
}

RenderStep::KeptVisibility& RenderStep::KeptVisibilityOf(CameraView& camera) {
    for (auto& k : visibility_) {
        if (k->camera == &camera && k->creation == camera.CreationIndex()) return *k;
    }
    // Cameras come and go rarely; those gone (an earlier one at this address
    // included) are let go of here, unless one is culling.
    std::erase_if(visibility_, [&](const std::unique_ptr<KeptVisibility>& k) {
        return !k->busy && (k->camera == &camera || std::find(cameras_.Items().begin(), cameras_.Items().end(),
                                                               k->camera) == cameras_.Items().end());
    });
    auto& kept = *visibility_.emplace_back(std::make_unique<KeptVisibility>());
    kept.camera = &camera;
    kept.creation = camera.CreationIndex();
    return kept;
}

bool RenderStep::VisibilityStands(CameraView& camera, const KeptVisibility& kept) const {
    if (!kept.taken || kept.tree != listeningTree_ || kept.list != listeningList_ ||
        kept.read.size() != listening_.size() || kept.layers != SceneNode::LayerChanges() ||
        kept.bounds != GeometryBuffer::BoundsChanges() || kept.mask != camera.CullingMask() ||
        kept.view != camera.ViewSerial()) {
        return false;
    }
    for (const KeptVisibility::Read& r : kept.read) {
        if (r.tested && r.boundsNode && !r.boundsNode->GetPlacement().StandsSince(kept.at)) return false;
    }
    return true;
}

bool RenderStep::Cull(CameraView& camera, std::optional<Frustum>& frustum, SurfaceRenderer& r,
                      KeptVisibility::Read* read) {
    if (!r.IsLive()) return false;
    SceneNode* n = r.Node();
    const int layer = n->Layer();
    if (read) read->layer = layer;
    if (!camera.SeesLayer(layer)) return false;
    if (!frustum) frustum = camera.GetFrustum();
    if (read) {
        read->tested = true;
        read->boundsNode = r.BoundsNode();
    }
    if (!frustum->Intersects(r.WorldBounds())) return false;
    world_.CallOnNode(*n, "OnAboutToDraw", [&camera](NodeComponent& c) { c.OnAboutToDraw(camera); });
    return true;
}

void RenderStep::Visibility(CameraView& camera) {
    stillTaken_ = false;
    RefreshListening();
    KeptVisibility& kept = KeptVisibilityOf(camera);
    const bool keep = !kept.busy;
    if (keep && VisibilityStands(camera, kept)) {
        ReplayVisibility(camera, kept);
        return;
    }
    if (!keep) kept.spoiled = true;
    // A renderer whose node has no about-to-draw hook would be culled for
    // nothing: the walk visits the listening ones while the tree stands,
    // and every renderer after a visit that changed it. The frustum is
    // taken at the first renderer that needs it.
    std::optional<Frustum> frustum;
    const std::uint64_t tree = listeningTree_;
    const std::uint64_t list = listeningList_;
    const std::uint64_t at = Placement::ChangeCount();
    const std::uint64_t layers = SceneNode::LayerChanges();
    const std::uint64_t bounds = GeometryBuffer::BoundsChanges();
    const std::uint32_t mask = camera.CullingMask();
    std::uint64_t view = 0;
    if (keep) {
        view = camera.ViewSerial();
        kept.taken = false;
        kept.busy = true;
        kept.read.clear();
        kept.seen.clear();
    }
    std::size_t visits = 0;
    renderers_.WalkPicked(
        listening_, [&] { return world_.TreeVersion() == tree && renderers_.Version() == list; },
        [&](SurfaceRenderer& r) {
            const std::size_t visit = visits++;
            KeptVisibility::Read* read = nullptr;
            if (keep && visit < listening_.size()) read = &kept.read.emplace_back();
            if (Cull(camera, frustum, r, read) && read) kept.seen.push_back(listening_[visit]);
        });
    if (!keep) return;
    kept.busy = false;
    // Kept only when nothing it read moved while it culled.
    kept.taken = !kept.spoiled && visits == listening_.size() && kept.read.size() == listening_.size() &&
                 world_.TreeVersion() == tree && renderers_.Version() == list && Placement::ChangeCount() == at &&
                 SceneNode::LayerChanges() == layers && GeometryBuffer::BoundsChanges() == bounds &&
                 camera.CullingMask() == mask;
    kept.spoiled = false;
    kept.tree = tree;
    kept.list = list;
    kept.view = view;
    kept.mask = mask;
    kept.layers = layers;
    kept.bounds = bounds;
    kept.at = at;
    kept.frustum = frustum;
}

void RenderStep::ReplayVisibility(CameraView& camera, KeptVisibility& kept) {
    kept.busy = true;
    // The kept frustum is the camera's as it stands (its view is the kept
    // one), copied only for a cull after a change.
    std::optional<Frustum> frustum;
    const std::uint64_t at = Placement::ChangeCount();
    bool replaying = true;
    renderers_.WalkPicked(
        kept.seen,
        [&] {
            replaying = replaying && world_.TreeVersion() == kept.tree && renderers_.Version() == kept.list &&
                        Placement::ChangeCount() == at && SceneNode::LayerChanges() == kept.layers &&
                        GeometryBuffer::BoundsChanges() == kept.bounds && camera.CullingMask() == kept.mask;
            return replaying;
        },
        [&](SurfaceRenderer& r) {
            if (!replaying) {
                if (!frustum) frustum = kept.frustum;
                Cull(camera, frustum, r, nullptr);
                return;
            }
            world_.CallOnNode(*r.Node(), "OnAboutToDraw", [&camera](NodeComponent& c) { c.OnAboutToDraw(camera); });
        });
    kept.busy = false;
    if (!replaying || kept.spoiled) kept.taken = false;
    kept.spoiled = false;
}

void RenderStep::ClearTarget(CameraView& camera) {
    const auto& target = camera.Target();
    if (!target) return;
    switch (camera.GetClearMode()) {
        case ClearMode::Skybox:  // no sky is drawn: the background colour stands in
        case ClearMode::SolidColour:
            target->Clear(camera.Background());
            break;
        case ClearMode::DepthOnly:
        case ClearMode::Nothing:
            target->Create();
            break;
    }
}

PostEffect* RenderStep::AsPostEffect(NodeComponent& c) {
    const std::uint64_t index = c.CreationIndex();
    if (index == 0) return dynamic_cast<PostEffect*>(&c);
    for (const auto& [known, effect] : effectOf_) {
        if (known == index) return effect;
    }
    // Components come and go on cameras rarely; a long session's leftovers
    // are let go of at once.
    if (effectOf_.size() >= kKnownComponents) effectOf_.clear();
    PostEffect* effect = dynamic_cast<PostEffect*>(&c);
    effectOf_.emplace_back(index, effect);
    return effect;
}

void RenderStep::PostEffects(CameraView& camera) {
    SceneNode* node = camera.Node();
    std::vector<PostEffect*> effects;
    for (const auto& c : node->Components()) {
        if (!c->IsLive()) continue;
        if (PostEffect* e = AsPostEffect(*c)) effects.push_back(e);
    }
    if (effects.empty()) return;
    std::shared_ptr<RenderTarget> screen;
    RenderTarget* destination = camera.Target().get();
    if (!destination) {
        const auto& s = ScreenInfo::GetInstance();
        screen = RenderTarget::GetTemporary(s.Width(), s.Height());
        destination = screen.get();
    }
    // The image goes through the effects by temporaries; the last writes
    // the destination.
    auto source = RenderTarget::GetTemporary(destination->Width(), destination->Height());
    RenderTarget::Blit(*destination, source.get());
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const bool last = i + 1 == effects.size();
        std::shared_ptr<RenderTarget> next = last ? nullptr : RenderTarget::GetTemporary(source->Width(), source->Height());
        RenderTarget& out = last ? *destination : *next;
        try {
            effects[i]->OnPostEffect(*source, out);
        } catch (const std::exception& e) {
            spdlog::error("RenderStep: a post effect on {} failed: {}", node->Path(), e.what());
        }
        RenderTarget::ReleaseTemporary(source);
        source = next;
    }
    if (screen) RenderTarget::ReleaseTemporary(screen);
}

}  // namespace stage
