// The render step: cameras by depth, visibility by layer and frustum, the
// order of the hooks, the rendered-frame count, clearing of targets, post
// effects, explicit renders and the main camera.

#include "RenderTestSupport.h"

#include "Stage/input/ScreenInfo.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/Material.h"
#include "Stage/render/PostEffect.h"
#include "Stage/render/RenderStep.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/testkit/RenderBuilders.h"
#include "Stage/testkit/RenderRecorder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>

using namespace stage;
using rendertest::HookLog;
using rendertest::Log;

namespace {

CameraView* Camera(World& w, const std::string& name, float depth, std::uint32_t mask, std::shared_ptr<Log> log) {
    SceneNode* n = w.CreateNode(name);
    auto* cam = n->AddComponent<CameraView>();
    cam->SetDepth(depth);
    cam->SetCullingMask(mask);
    n->AddComponent<HookLog>(log, name);
    return cam;
}

SurfaceRenderer* Box(World& w, const std::string& name, int layer, const Vector3& at, std::shared_ptr<Log> log) {
    SurfaceRenderer* r = RenderBuilders::Box(w, name, at, {1, 1, 1}, layer);
    r->Node()->AddComponent<HookLog>(log, name);
    return r;
}

}  // namespace

TEST(RenderStep, CamerasRunByDepthAndDrawWhatTheirMaskAndFrustumHold) {
    rendertest::RenderRig rig;
    auto log = std::make_shared<Log>();
    World& w = rig.W();
    Camera(w, "front", 1.0f, (1u << 0) | (1u << 5), log);  // created first, renders last
    Camera(w, "back", -1.0f, (1u << 0) | (1u << 20), log);
    Box(w, "r0", 0, {0, 0, 10}, log);
    Box(w, "r5", 5, {0, 0, 10}, log);
    Box(w, "r20", 20, {0, 0, 10}, log);
    Box(w, "behind", 0, {0, 0, -10}, log);
    Box(w, "disabled", 0, {0, 0, 10}, log)->SetEnabled(false);
    SceneNode* off = Box(w, "inactive", 0, {0, 0, 10}, log)->Node();
    off->SetActive(false);
    rig.fx.Step();
    EXPECT_EQ(*log, (Log{"front:late", "back:late", "r0:late", "r5:late", "r20:late", "behind:late", "disabled:late",
                         "back:cull", "r0:draw@back", "r20:draw@back", "back:after",
                         "front:cull", "r0:draw@front", "r5:draw@front", "front:after"}));
    // A renderer enabled again, or on a node active again, is drawn again.
    log->clear();
    off->SetActive(true);
    w.Find("disabled")->GetComponent<SurfaceRenderer>()->SetEnabled(true);
    rig.fx.Step();
    EXPECT_EQ(std::count(log->begin(), log->end(), "disabled:draw@front"), 1);
    EXPECT_EQ(std::count(log->begin(), log->end(), "inactive:draw@back"), 1);
    // A depth changed between frames, with no camera added or gone, turns
    // the order at the next frame.
    CameraView* back = w.Find("back")->GetComponent<CameraView>();
    back->SetDepth(2.0f);
    log->clear();
    rig.fx.Step();
    const auto at = [&](const char* entry) { return std::find(log->begin(), log->end(), entry) - log->begin(); };
    EXPECT_LT(at("front:after"), at("back:cull"));
}

TEST(RenderStep, TheRenderedFrameCountTellsWhetherARendererIsStillSeen) {
    rendertest::RenderRig rig;
    // The game's rule: seen when the count minus the frame last drawn in,
    // in 32-bit unsigned arithmetic, is below 2.
    struct Watcher : NodeComponent {
        std::uint32_t last = 0;
        std::vector<bool> seen;
        std::uint32_t Count() const { return static_cast<std::uint32_t>(GetWorld()->Clock().RenderedFrameCount()); }
        bool StillSeen() const { return Count() - last < 2u; }
        void OnAboutToDraw(CameraView&) override {
            last = Count();
            seen.push_back(StillSeen());
        }
        void OnLateFrame() override { seen.push_back(StillSeen()); }
    };
    CameraView* cam = RenderBuilders::Camera(rig.W(), {0, 0, 0}, {0, 0, 1});
    auto* watcher = RenderBuilders::Box(rig.W(), "crate", {0, 0, 5}, {1, 1, 1})->Node()->AddComponent<Watcher>();
    EXPECT_EQ(rig.fx.Clock().RenderedFrameCount(), 0);
    rig.fx.Step();
    EXPECT_EQ(rig.fx.Clock().RenderedFrameCount(), 1);
    EXPECT_EQ(watcher->last, 0u);  // drawn while the first frame renders
    rig.fx.Step(2);
    EXPECT_EQ(watcher->last, 2u);
    watcher->seen.clear();
    cam->SetEnabled(false);
    rig.fx.Step(3);
    EXPECT_EQ(watcher->seen, (std::vector<bool>{true, false, false}));  // the frame after the last draw, then not
    cam->SetEnabled(true);
    rig.fx.Step();
    EXPECT_EQ(watcher->seen.back(), true);  // in the drawn frame
}

TEST(RenderStep, SolidColourClearingFillsTheTargetAtEachRenderAndDepthOnlyKeepsIt) {
    rendertest::RenderRig rig;
    CameraView* cam = RenderBuilders::Camera(rig.W(), {0, 0, 0}, {0, 0, 1}, false);
    auto target = std::make_shared<RenderTarget>(8, 4);
    cam->SetTarget(target);
    cam->SetClearMode(ClearMode::SolidColour);
    cam->SetBackground({0.0f, 0.0f, 0.0f, 1.0f});
    rig.fx.Step();
    EXPECT_EQ(target->Grid().At(7, 3), (Colour32{0, 0, 0, 255}));
    target->Grid().At(2, 1) = Colour32{255, 0, 0, 255};
    rig.fx.Step();
    EXPECT_EQ(target->Grid().At(2, 1), (Colour32{0, 0, 0, 255}));
    EXPECT_EQ(target->ClearCount(), 2);

    cam->SetClearMode(ClearMode::DepthOnly);
    target->Grid().At(2, 1) = Colour32{255, 0, 0, 255};
    rig.fx.Step(3);
    EXPECT_EQ(target->Grid().At(2, 1), (Colour32{255, 0, 0, 255}));
    EXPECT_EQ(target->ClearCount(), 2);
}

namespace {
// Writes the source into the destination through a material, as a
// full-screen effect does.
class Tint : public CopyableComponent<Tint>, public PostEffect {
public:
    std::shared_ptr<Material> material = std::make_shared<Material>("Hidden/Tint", "tint");
    int runs = 0;
    Colour32 seen{};
    void OnPostEffect(RenderTarget& source, RenderTarget& destination) override {
        ++runs;
        seen = source.Grid().At(0, 0);
        RenderTarget::Blit(source, &destination, material);
        destination.Grid().At(0, 0).r = 7;
    }
};
}  // namespace

TEST(RenderStep, PostEffectsTakeTheImageAndWriteTheTarget) {
    rendertest::RenderRig rig;
    CameraView* cam = RenderBuilders::Camera(rig.W(), {0, 0, 0}, {0, 0, 1}, false);
    auto target = std::make_shared<RenderTarget>(4, 4);
    cam->SetTarget(target);
    cam->SetClearMode(ClearMode::SolidColour);
    cam->SetBackground(Colour::Blue());
    auto* first = cam->Node()->AddComponent<Tint>();
    rig.fx.Step();
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(first->seen, (Colour32{0, 0, 255, 255}));  // the cleared image
    EXPECT_EQ(target->Grid().At(0, 0), (Colour32{7, 0, 255, 255}));
    EXPECT_EQ(target->LastBlit().material, first->material);

    // Two effects chain: the second sees the first one's result.
    auto* second = cam->Node()->AddComponent<Tint>();
    rig.fx.Step();
    EXPECT_EQ(second->seen, (Colour32{7, 0, 255, 255}));
    EXPECT_EQ(target->LastBlit().material, second->material);

    // Without a target the effect writes a stand-in for the screen.
    cam->SetTarget(nullptr);
    rig.fx.Step();
    EXPECT_EQ(first->runs, 3);
}

TEST(RenderStep, RenderRendersOneCameraNowAndListenersRunBeforeItCulls) {
    rendertest::RenderRig rig;
    auto log = std::make_shared<Log>();
    CameraView* cam = Camera(rig.W(), "cam", 0.0f, ~0u, log);
    Box(rig.W(), "box", 0, {0, 0, 10}, log);
    const auto id = CameraView::AddBeforeCullListener([&](CameraView& c) { log->push_back("listener@" + c.Node()->Name()); });
    cam->SetEnabled(false);  // a disabled camera still renders when asked
    cam->Render();
    EXPECT_EQ(*log, (Log{"listener@cam", "cam:cull", "box:draw@cam", "cam:after"}));
    EXPECT_EQ(cam->RenderCount(), 1);
    CameraView::RemoveBeforeCullListener(id);
    log->clear();
    cam->Render();
    EXPECT_EQ(log->front(), "cam:cull");
}

TEST(RenderStep, TheMainCameraIsTheFirstEnabledCameraOnAnActiveTaggedNode) {
    rendertest::RenderRig rig;
    World& w = rig.W();
    EXPECT_EQ(CameraView::Main(w), nullptr);
    CameraView* untagged = RenderBuilders::Camera(w, {}, {0, 0, 1}, false, "Plain");
    CameraView* inactive = RenderBuilders::Camera(w, {}, {0, 0, 1}, true, "Inactive");
    inactive->Node()->SetActive(false);
    CameraView* disabled = RenderBuilders::Camera(w, {}, {0, 0, 1}, true, "Disabled");
    disabled->SetEnabled(false);
    SceneNode* parent = w.CreateNode("Rig");
    SceneNode* child = w.CreateNode("Child", parent);
    child->SetTag(CameraView::kMainCameraTag);
    auto* nested = child->AddComponent<CameraView>();
    CameraView* later = RenderBuilders::Camera(w, {}, {0, 0, 1}, true, "Later");
    EXPECT_EQ(CameraView::Main(w), nested);  // roots in creation order, depth-first
    nested->SetEnabled(false);
    EXPECT_EQ(CameraView::Main(w), later);
    disabled->SetEnabled(true);
    EXPECT_EQ(CameraView::Main(w), disabled);
    // The answer follows tags and activity asked between two frames' uses.
    untagged->Node()->SetTag(CameraView::kMainCameraTag);
    EXPECT_EQ(CameraView::Main(w), untagged);
    untagged->Node()->SetTag("Untagged");
    inactive->Node()->SetActive(true);
    EXPECT_EQ(CameraView::Main(w), inactive);
    w.DestroyImmediate(inactive->Node());
    EXPECT_EQ(CameraView::Main(w), disabled);
}

TEST(RenderStep, AListenerMayRemoveItselfOrAddAnotherWhileTheyRun) {
    rendertest::RenderRig rig;
    RenderBuilders::Camera(rig.W(), {}, {0, 0, 1});
    std::vector<std::string> calls;
    std::uint64_t self = 0;
    self = CameraView::AddBeforeCullListener([&](CameraView&) {
        calls.push_back("once");
        CameraView::RemoveBeforeCullListener(self);
        CameraView::AddBeforeCullListener([&](CameraView&) { calls.push_back("later"); });
    });
    rig.fx.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "later"}));
}

TEST(RenderStep, TheTestKitsLitGroundIsSeenByItsCamera) {
    rendertest::RenderRig rig;
    auto log = std::make_shared<Log>();
    RenderBuilders::Camera(rig.W(), {0, 10, -10}, {0, 0, 0});
    const auto ground = RenderBuilders::LitGround(rig.W(), 20.0f);
    ground.node->AddComponent<HookLog>(log, "ground");
    rig.fx.Step();
    EXPECT_EQ(std::count(log->begin(), log->end(), "ground:draw@Main Camera"), 1);
    EXPECT_EQ(ground.sun->Type(), LightType::Directional);
    EXPECT_EQ(RenderRecorder::Materials(*ground.renderer),
              (std::vector<std::string>{"Ground shader=Lorvik/Diffuse queue=2000 _MainTex=- _Color=FFFFFFFF"}));
    EXPECT_EQ(rig.W().Find("GameMainLight"), ground.sun->Node());
}

namespace {
// In its draw hook, gives a hook of its own to the node named `target`.
class Spreader : public CopyableComponent<Spreader> {
public:
    Spreader(std::shared_ptr<Log> log, std::string target) : log_(std::move(log)), target_(std::move(target)) {}
    void OnAboutToDraw(CameraView&) override {
        if (SceneNode* n = GetWorld()->Find(target_); n && !n->GetComponent<HookLog>()) {
            n->AddComponent<HookLog>(log_, target_);
        }
    }

private:
    std::shared_ptr<Log> log_;
    std::string target_;
};
}  // namespace

TEST(RenderStep, OnlyRenderersWithADrawHookAreCulledAndAHookGainedMidWalkIsSeenAtOnce) {
    rendertest::RenderRig rig;
    auto log = std::make_shared<Log>();
    World& w = rig.W();
    CameraView* plainCamera = RenderBuilders::Camera(w, {0, 0, 0}, {0, 0, 1}, false, "plain");
    plainCamera->SetDepth(-1.0f);
    Camera(w, "cam", 0.0f, ~0u, log);
    RenderBuilders::Box(w, "spreader", {0, 0, 10}, {1, 1, 1})->Node()->AddComponent<Spreader>(log, "quiet");
    for (int i = 0; i < 20; ++i) RenderBuilders::Box(w, "filler", {0, 0, 10}, {1, 1, 1});
    SurfaceRenderer* quiet = RenderBuilders::Box(w, "quiet", {0, 0, 10}, {1, 1, 1});
    SurfaceRenderer* mover = Box(w, "mover", 0, {0, 0, 10}, log);
    EXPECT_EQ(RenderStep::Of(w).ListeningRendererCount(), 2u);

    // The spreader's draw hook, at the plain camera's walk, gives the later
    // renderer a hook: that walk already draws it, and so does the next.
    rig.fx.Step();
    EXPECT_EQ(*log, (Log{"cam:late", "mover:late", "quiet:draw@plain", "mover:draw@plain", "cam:cull",
                         "quiet:draw@cam", "mover:draw@cam", "cam:after"}));
    EXPECT_EQ(RenderStep::Of(w).ListeningRendererCount(), 3u);

    // A listening renderer moved out of the view is culled the same frame,
    // and back in, drawn again; the plain camera gains a cull hook.
    mover->Node()->GetPlacement().SetLocalPosition({0, 0, -10});
    plainCamera->Node()->AddComponent<HookLog>(log, "plain");
    log->clear();
    rig.fx.Step();
    EXPECT_EQ(*log, (Log{"cam:late", "mover:late", "quiet:late", "plain:late", "plain:cull", "quiet:draw@plain",
                         "plain:after", "cam:cull", "quiet:draw@cam", "cam:after"}));
    mover->Node()->GetPlacement().SetLocalPosition({0, 0, 10});
    quiet->SetEnabled(false);
    log->clear();
    rig.fx.Step();
    EXPECT_EQ(std::count(log->begin(), log->end(), "mover:draw@cam"), 1);
    EXPECT_EQ(std::count(log->begin(), log->end(), "quiet:draw@cam"), 0);
}

namespace {
// In its draw hook, runs the change it was given once.
class OnceInDraw : public CopyableComponent<OnceInDraw> {
public:
    std::function<void()> change;
    void OnAboutToDraw(CameraView&) override {
        if (auto run = std::exchange(change, nullptr)) run();
    }
};

// A camera at the origin looking along +z, seeing layers 0 and 1, and
// renderers in view, behind it and on a layer it does not see; the skinned
// one is placed by its root bone.
struct KeptCull {
    rendertest::RenderRig rig;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    CameraView* cam = nullptr;
    // In view on layer 0, in view on layer 1 under `parent`, behind the
    // camera, on layer 3.
    std::array<SurfaceRenderer*, 4> boxes{};
    SurfaceRenderer*& seen = boxes[0];
    SurfaceRenderer*& child = boxes[1];
    SurfaceRenderer*& behind = boxes[2];
    SurfaceRenderer*& hidden = boxes[3];
    SceneNode* parent = nullptr;
    SkinnedRenderer* skinned = nullptr;
    SceneNode* bone = nullptr;   // the skinned one's root
    OnceInDraw* once = nullptr;  // on the node of `seen`
    std::shared_ptr<GeometryBuffer> farMesh = std::make_shared<GeometryBuffer>("far");

    KeptCull() {
        farMesh->SetBounds(Bounds({0, 0, -30}, {1, 1, 1}));
        World& w = rig.W();
        cam = Camera(w, "cam", 0.0f, (1u << 0) | (1u << 1), log);
        seen = Box(w, "seen", 0, {0, 0, 10}, log);
        once = seen->Node()->AddComponent<OnceInDraw>();
        parent = w.CreateNode("parent");
        child = Box(w, "child", 1, {0, 0, 12}, log);
        child->Node()->SetParent(parent);
        behind = Box(w, "behind", 0, {0, 0, -10}, log);
        hidden = Box(w, "hidden", 3, {0, 0, 10}, log);
        bone = w.CreateNode("bone");
        bone->GetPlacement().SetLocalPosition({0, 0, -20});
        SceneNode* body = w.CreateNode("skinned");
        skinned = body->AddComponent<SkinnedRenderer>();
        skinned->SetLocalBounds(Bounds({0, 0, 0}, {1, 1, 1}));
        skinned->SetRootBone(bone);
        body->AddComponent<HookLog>(log, "skinned");
    }
    // The renderers the camera drew in one frame, in order.
    std::vector<std::string> Drawn() {
        log->clear();
        rig.fx.Step();
        std::vector<std::string> drawn;
        for (const auto& line : *log) {
            if (line.ends_with(":draw@cam")) drawn.push_back(line.substr(0, line.find(':')));
        }
        return drawn;
    }
};
}  // namespace

// A still frame draws what the last one did without culling; each input the
// cull reads, changed between frames or by a draw hook earlier in the same
// walk, is seen at the renderer it concerns.
TEST(RenderStep, AKeptCullFollowsEveryInputItRead) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void(KeptCull&)> change;
        Names drawn;
    } cases[] = {
        {"nothing", [](KeptCull&) {}, {"seen", "child"}},
        {"a renderer moves into view", [](KeptCull& k) { k.behind->Node()->GetPlacement().SetLocalPosition({0, 0, 5}); },
         {"seen", "child", "behind"}},
        {"a parent moves away", [](KeptCull& k) { k.parent->GetPlacement().SetLocalPosition({0, 0, -40}); },
         {"seen"}},
        {"a layer the camera sees", [](KeptCull& k) { k.hidden->Node()->SetLayer(1); }, {"seen", "child", "hidden"}},
        {"a layer it does not", [](KeptCull& k) { k.seen->Node()->SetLayer(4); }, {"child"}},
        {"the mesh's bounds move", [](KeptCull& k) { k.seen->Geometry()->SetBounds(Bounds({0, 0, -30}, {1, 1, 1})); },
         {"child"}},
        {"another mesh", [](KeptCull& k) { k.seen->SetGeometry(k.farMesh); }, {"child"}},
        {"the root bone moves", [](KeptCull& k) { k.bone->GetPlacement().SetLocalPosition({0, 0, 8}); },
         {"seen", "child", "skinned"}},
        {"another root bone", [](KeptCull& k) { k.skinned->SetRootBone(k.seen->Node()); },
         {"seen", "child", "skinned"}},
        {"the local bounds", [](KeptCull& k) { k.skinned->SetLocalBounds(Bounds({0, 0, 30}, {1, 1, 1})); },
         {"seen", "child", "skinned"}},
        {"the camera turns", [](KeptCull& k) { k.cam->Node()->GetPlacement().SetLocalEulerAngles({0, 180, 0}); },
         {"behind", "skinned"}},
        {"the camera's mask", [](KeptCull& k) { k.cam->SetCullingMask(1u << 1); }, {"child"}},
        {"the camera's field of view",
         [](KeptCull& k) {
             k.seen->Node()->GetPlacement().SetLocalPosition({3, 0, 10});
             ASSERT_EQ(k.Drawn(), (Names{"seen", "child"}));
             k.cam->SetFieldOfView(1.0f);
         },
         {"child"}},
        {"a renderer disabled", [](KeptCull& k) { k.seen->SetEnabled(false); }, {"child"}},
        {"a draw hook moves a later renderer into view",
         [](KeptCull& k) {
             k.once->change = [&k] { k.behind->Node()->GetPlacement().SetLocalPosition({0, 0, 5}); };
         },
         {"seen", "child", "behind"}},
        {"a draw hook shows a later renderer to the camera",
         [](KeptCull& k) {
             k.once->change = [&k] { k.hidden->Node()->SetLayer(0); };
         },
         {"seen", "child", "hidden"}},
        {"a draw hook hides a later renderer",
         [](KeptCull& k) {
             k.once->change = [&k] { k.child->Node()->SetLayer(4); };
         },
         {"seen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeptCull k;
        ASSERT_EQ(k.Drawn(), (Names{"seen", "child"}));
        ASSERT_EQ(k.Drawn(), (Names{"seen", "child"}));  // the kept cull
        c.change(k);
        const Names drawn = k.Drawn();
        EXPECT_EQ(drawn, c.drawn);
        // The frame after draws the same: nothing moved since.
        EXPECT_EQ(k.Drawn(), c.drawn);
    }
}

namespace {
// Two cameras without hooks of their own at the origin looking along +z,
// "first" rendering before "second", and boxes logging their draws: one in
// view with a draw hook, one behind, one near the right edge of a wide
// screen.
struct StillFrame {
    rendertest::RenderRig rig;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    CameraView* first = nullptr;
    CameraView* second = nullptr;
    SurfaceRenderer* behind = nullptr;
    OnceInDraw* once = nullptr;  // on the box in view

    StillFrame() {
        World& w = rig.W();
        ScreenInfo::GetInstance().SetSize(1280, 720);
        first = w.CreateNode("first")->AddComponent<CameraView>();
        second = w.CreateNode("second")->AddComponent<CameraView>();
        second->SetDepth(1.0f);
        once = Box(w, "seen", 0, {0, 0, 10}, log)->Node()->AddComponent<OnceInDraw>();
        behind = Box(w, "behind", 0, {0, 0, -10}, log);
        Box(w, "edge", 0, {7, 0, 10}, log);
    }
    RenderStep& Step() { return RenderStep::Of(rig.W()); }
    Log Frame() {
        log->clear();
        rig.fx.Step();
        Log seen;
        for (const auto& line : *log) {
            if (!line.ends_with(":late")) seen.push_back(line);
        }
        return seen;
    }
};
}  // namespace

// A frame on which nothing a camera reads moved is the last one again; a
// change between frames, or made by a draw of the first camera, is seen in
// that frame, by the rest of the first camera's walk and by the second.
TEST(RenderStep, AStillFrameIsTheLastOneAgainAndSeesEveryChangeAtOnce) {
    const Log both{"seen:draw@first", "edge:draw@first", "seen:draw@second", "edge:draw@second"};
    struct Case {
        const char* what;
        std::function<void(StillFrame&)> change;
        Log frame;  // the frame of the change
        Log after;  // the one after
    } cases[] = {
        {"nothing", [](StillFrame&) {}, both, both},
        {"a draw moves a later box into view",
         [](StillFrame& s) { s.once->change = [&s] { s.behind->Node()->GetPlacement().SetLocalPosition({0, 0, 5}); }; },
         {"seen:draw@first", "behind:draw@first", "edge:draw@first", "seen:draw@second", "behind:draw@second",
          "edge:draw@second"},
         {"seen:draw@first", "behind:draw@first", "edge:draw@first", "seen:draw@second", "behind:draw@second",
          "edge:draw@second"}},
        {"a draw changes the second camera's mask",
         [](StillFrame& s) { s.once->change = [&s] { s.second->SetCullingMask(1u << 3); }; },
         {"seen:draw@first", "edge:draw@first"}, {"seen:draw@first", "edge:draw@first"}},
        {"a draw gives the second camera hooks",
         [](StillFrame& s) {
             s.once->change = [&s] { s.second->Node()->AddComponent<HookLog>(s.log, "second"); };
         },
         {"seen:draw@first", "edge:draw@first", "second:cull", "seen:draw@second", "edge:draw@second",
          "second:after"},
         {"seen:draw@first", "edge:draw@first", "second:cull", "seen:draw@second", "edge:draw@second",
          "second:after"}},
        {"a draw adds a before-cull listener",
         [](StillFrame& s) {
             s.once->change = [&s] {
                 CameraView::AddBeforeCullListener([log = s.log](CameraView& c) { log->push_back("heard@" + c.Node()->Name()); });
             };
         },
         {"seen:draw@first", "edge:draw@first", "heard@second", "seen:draw@second", "edge:draw@second"},
         {"heard@first", "seen:draw@first", "edge:draw@first", "heard@second", "seen:draw@second",
          "edge:draw@second"}},
        {"the screen turns narrow", [](StillFrame&) { ScreenInfo::GetInstance().SetSize(720, 1280); },
         {"seen:draw@first", "seen:draw@second"}, {"seen:draw@first", "seen:draw@second"}},
        {"the first camera turns away",
         [](StillFrame& s) { s.first->Node()->GetPlacement().SetLocalEulerAngles({0, 180, 0}); },
         {"behind:draw@first", "seen:draw@second", "edge:draw@second"},
         {"behind:draw@first", "seen:draw@second", "edge:draw@second"}},
        {"the cameras swap their order", [](StillFrame& s) { s.first->SetDepth(2.0f); },
         {"seen:draw@second", "edge:draw@second", "seen:draw@first", "edge:draw@first"},
         {"seen:draw@second", "edge:draw@second", "seen:draw@first", "edge:draw@first"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraView::ResetListeners();
        StillFrame s;
        ASSERT_EQ(s.Frame(), both);
        const std::uint64_t still = s.Step().StillFrames();
        ASSERT_EQ(s.Frame(), both);
        EXPECT_EQ(s.Step().StillFrames(), still + 1);
        c.change(s);
        EXPECT_EQ(s.Frame(), c.frame);
        EXPECT_EQ(s.Frame(), c.after);
        CameraView::ResetListeners();
    }
}

// A still frame still counts each camera's render and clears its target.
TEST(RenderStep, AStillFrameCountsRendersAndClearsTargets) {
    StillFrame s;
    auto target = std::make_shared<RenderTarget>(8, 8);
    s.second->SetTarget(target);
    s.second->SetClearMode(ClearMode::SolidColour);
    s.Frame();
    const std::uint64_t still = s.Step().StillFrames();
    const std::int64_t renders = s.first->RenderCount();
    const int clears = target->ClearCount();
    for (int i = 0; i < 3; ++i) s.Frame();
    EXPECT_EQ(s.Step().StillFrames(), still + 3);
    EXPECT_EQ(s.first->RenderCount(), renders + 3);
    EXPECT_EQ(s.second->RenderCount(), renders + 3);
    EXPECT_EQ(target->ClearCount(), clears + 3);
}
