// The router keeps the hits of a still pointer between frames: every event
// sequence must deliver the same events, to the same nodes, in the same
// order, as when every frame casts anew. Each sequence is played twice on a
// fresh rig, once each way, and the two logs are compared.
#include "UiTestSupport.h"

#include "Stage/input/ScreenInfo.h"
#include "Stage/ui/ClipPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace stage;

namespace {

// One step of a sequence: pointer input, a frame, or a change to the scene.
enum class Op {
    MouseTo,       // a: x, b: y
    MouseDown,
    MouseUp,
    TouchBegin,    // a: x, b: y
    TouchMove,     // a: x, b: y
    TouchEnd,
    Frame,
    Move,          // node: a, b local x, y
    Turn,          // node: a degrees about z
    Scale,         // node: a
    Resize,        // node's widget: a x b
    Pivot,         // node's widget: a (0..8)
    Depth,         // node's widget: a
    BoxCentre,     // node's collider: a, b (no longer fitted)
    BoxSize,       // node's collider: a x b
    Fit,           // node's collider fits its widget again
    Show,          // node: a != 0
    Collider,      // node's collider enabled: a != 0
    Target,        // node's widget takes hits without a collider: a != 0
    Layer,         // node: a
    Reparent,      // node under node `other`
    ClipOffset,    // the panel: a, b
    ClipRegion,    // the panel: a x b around its origin
    Clipping,      // the panel: a (0 none, 1 soft)
    PanelDepth,    // the panel: a
    Scroll,        // the panel moved by a, b keeping its clip area
    CameraSize,    // the top camera's orthographic size: a
    CameraAspect,  // the top camera's aspect: a (0: from its pixels)
    CameraDepth,   // the top camera: a
    CameraMove,    // the top camera's node: a, b
    CameraEvents,  // the top camera's event mask: layer 0 on when a != 0
    Viewport,      // the top camera's viewport: x a, width b
    ScreenSize,    // a x b pixels
    AddCollider,   // node gets a fitted collider
    Ask,           // a cast at a: x, b: y from outside the router's frame
};

struct Step {
    Op op;
    float a = 0.0f;
    float b = 0.0f;
    const char* node = "";
    const char* other = "";
};

constexpr const char* kNodes[] = {"Panel", "A", "Inner", "B", "Plain", "Mark", "Sprite", "Over"};

// Two overlapping boxes in a clipping panel (one with a child box), a box
// above them, a collider without a widget over a widget of its own, a
// widget that takes hits without a collider, and a second camera above the
// first that sees only layer 5, where "Over" lives.
struct Scene {
    uitest::UiRig rig;
    std::vector<std::string> log;

    explicit Scene(bool reuse) {
        rig.router.reuseHits = reuse;
        rig.Record();
        SceneNode* panelNode = rig.W().CreateNode("Panel");
        auto* panel = panelNode->AddComponent<ClipPanel>();
        panel->SetClipping(ClipPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0.0f, 0.0f, 400.0f, 300.0f});
        panel->SetDepth(1);
        SceneNode* a = rig.Box("A", -50, 0, 200, 100, panelNode, 1);
        rig.Box("Inner", 20, 0, 40, 40, a, 3);
        rig.Box("B", 60, 20, 160, 120, panelNode, 2);
        rig.Box("Top", 0, -120, 300, 40, nullptr, 5);
        SceneNode* plain = rig.W().CreateNode("Plain");
        plain->GetPlacement().SetLocalPosition({-200.0f, 150.0f, 0.0f});
        auto* box = plain->AddComponent<UiCollider>();
        box->SetAutoFit(false);
        box->SetBoxSize({120.0f, 80.0f, 0.0f});
        SceneNode* mark = rig.W().CreateNode("Mark", plain);
        mark->AddComponent<Widget>()->SetDepth(7);
        SceneNode* sprite = rig.W().CreateNode("Sprite");
        sprite->GetPlacement().SetLocalPosition({250.0f, -50.0f, 0.0f});
        auto* w = sprite->AddComponent<Widget>();
        w->SetDimensions(80, 80);
        w->SetRaycastTarget(true);
        SceneNode* camNode = rig.W().CreateNode("TopCamera");
        auto* cam = camNode->AddComponent<UiCamera>();
        cam->SetOrthographicSize(360.0f);
        cam->SetDepth(10.0f);
        cam->SetCullingMask(1u << 5);
        SceneNode* over = rig.Box("Over", 100, 100, 100, 100);
        over->SetLayer(5);
    }

    // Find sees active nodes only; a hidden one is looked up through the
    // roots' children.
    SceneNode* Node(const char* name) {
        if (SceneNode* n = rig.W().Find(name)) return n;
        return Hidden(name);
    }
    UiCamera* TopCamera() { return Node("TopCamera")->GetComponent<UiCamera>(); }
    ClipPanel* Panel() { return Node("Panel")->GetComponent<ClipPanel>(); }

    void Apply(const Step& s) {
        InputState& in = rig.fx.Input();
        SceneNode* n = nullptr;
        if (*s.node) {
            n = Node(s.node);
            if (!n) return;
        }
        switch (s.op) {
            case Op::MouseTo: rig.MoveTo(s.a, s.b); break;
            case Op::MouseDown: rig.Down(); break;
            case Op::MouseUp: rig.Up(); break;
            case Op::TouchBegin: in.BeginTouch(3, uitest::UiRig::Screen(s.a, s.b)); break;
            case Op::TouchMove: in.MoveTouch(3, uitest::UiRig::Screen(s.a, s.b)); break;
            case Op::TouchEnd: in.EndTouch(3); break;
            case Op::Frame: {
                rig.Step();
                const auto& hit = rig.router.LastHit();
                const Vector3 at = rig.router.Mouse().worldPosition;
                const std::string target = hit ? hit->node->Name() + " by " + hit->camera->Node()->Name() : "-";
                log.push_back("frame: " + target + " at " + std::to_string(at.x) + "," + std::to_string(at.y) +
                              (rig.router.IsOverUi() ? " over" : ""));
                for (auto& e : rig.events) log.push_back(std::move(e));
                rig.events.clear();
                break;
            }
            case Op::Move: n->GetPlacement().SetLocalPosition({s.a, s.b, 0.0f}); break;
            case Op::Turn: n->GetPlacement().SetLocalEulerAngles({0.0f, 0.0f, s.a}); break;
            case Op::Scale: n->GetPlacement().SetLocalScale(Vector3(s.a)); break;
            case Op::Resize:
                if (auto* w = n->GetComponent<Widget>()) w->SetDimensions(static_cast<int>(s.a), static_cast<int>(s.b));
                break;
            case Op::Pivot:
                if (auto* w = n->GetComponent<Widget>()) w->SetPivot(static_cast<Pivot>(static_cast<int>(s.a)));
                break;
            case Op::Depth:
                if (auto* w = n->GetComponent<Widget>()) w->SetDepth(static_cast<int>(s.a));
                break;
            case Op::BoxCentre:
                if (auto* c = n->GetComponent<UiCollider>()) {
                    c->SetAutoFit(false);
                    c->SetCenter({s.a, s.b, 0.0f});
                }
                break;
            case Op::BoxSize:
                if (auto* c = n->GetComponent<UiCollider>()) {
                    c->SetAutoFit(false);
                    c->SetBoxSize({s.a, s.b, 0.0f});
                }
                break;
            case Op::Fit:
                if (auto* c = n->GetComponent<UiCollider>()) c->SetAutoFit(true);
                break;
            case Op::Show: n->SetActive(s.a != 0.0f); break;
            case Op::Collider:
                if (auto* c = n->GetComponent<UiCollider>()) c->SetEnabled(s.a != 0.0f);
                break;
            case Op::Target:
                if (auto* w = n->GetComponent<Widget>()) w->SetRaycastTarget(s.a != 0.0f);
                break;
            case Op::Layer: n->SetLayer(static_cast<int>(s.a)); break;
            case Op::Reparent:
                if (SceneNode* p = Node(s.other); p && p != n && !p->IsChildOf(*n)) n->SetParent(p, false);
                break;
            case Op::ClipOffset: Panel()->SetClipOffset({s.a, s.b}); break;
            case Op::ClipRegion: Panel()->SetBaseClipRegion({0.0f, 0.0f, s.a, s.b}); break;
            case Op::Clipping:
                Panel()->SetClipping(s.a != 0.0f ? ClipPanel::Clipping::SoftClip : ClipPanel::Clipping::None);
                break;
            case Op::PanelDepth: Panel()->SetDepth(static_cast<int>(s.a)); break;
            case Op::Scroll: Panel()->MoveKeepingClip({s.a, s.b, 0.0f}); break;
            case Op::CameraSize: TopCamera()->SetOrthographicSize(s.a); break;
            case Op::CameraAspect:
                if (s.a > 0.0f) TopCamera()->SetAspect(s.a);
                else TopCamera()->ResetAspect();
                break;
            case Op::CameraDepth: TopCamera()->SetDepth(s.a); break;
            case Op::CameraMove: Node("TopCamera")->GetPlacement().SetLocalPosition({s.a, s.b, 0.0f}); break;
            case Op::CameraEvents: TopCamera()->SetCullingMask((1u << 5) | (s.a != 0.0f ? 1u : 0u)); break;
            case Op::Viewport: TopCamera()->SetViewport({s.a, 0.0f, s.b, 1.0f}); break;
            case Op::ScreenSize: ScreenInfo::GetInstance().SetSize(static_cast<int>(s.a), static_cast<int>(s.b)); break;
            case Op::AddCollider: n->AddComponent<UiCollider>(); break;
            case Op::Ask: rig.router.Raycast(uitest::UiRig::Screen(s.a, s.b)); break;
        }
    }

    SceneNode* Hidden(const char* name) {
        SceneNode* found = nullptr;
        const std::function<void(SceneNode&)> look = [&](SceneNode& n) {
            if (!found && n.Name() == name) found = &n;
            for (const auto& c : n.Children()) look(*c);
        };
        for (const auto& r : rig.W().Roots()) look(*r);
        return found;
    }
};

std::vector<std::string> Play(const std::vector<Step>& steps, bool reuse) {
    Scene scene(reuse);
    for (const Step& s : steps) scene.Apply(s);
    return scene.log;
}

void ExpectSameBothWays(const std::vector<Step>& steps) {
    const auto fresh = Play(steps, false);
    const auto kept = Play(steps, true);
    ASSERT_EQ(kept.size(), fresh.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) ASSERT_EQ(kept[i], fresh[i]) << "at line " << i;
}

// Recorded sequences: a still pointer while the scene changes under it, in
// every way that moves a hit.
TEST(UiPointerHitReuse, StillPointerSeesEveryChangeUnderIt) {
    const Step f{Op::Frame};
    const std::vector<std::pair<const char*, std::vector<Step>>> cases = {
        {"a box slides under", {{Op::MouseTo, 150, 40}, f, f, {Op::Move, 150, 40, "A"}, f, f}},
        {"a child turns away", {{Op::MouseTo, -25, 5}, f, {Op::Turn, 90, 0, "A"}, f, {Op::Turn, 0, 0, "A"}, f}},
        {"a box grows", {{Op::MouseTo, 150, 20}, f, {Op::Resize, 200, 50, "B"}, f, {Op::Scale, 0.5f, 0, "B"}, f}},
        {"pivot and depth", {{Op::MouseTo, 40, 20}, f, {Op::Pivot, 0, 0, "B"}, f, {Op::Depth, 0, 0, "B"}, f}},
        {"collider box", {{Op::MouseTo, -200, 150}, f, {Op::BoxCentre, 100, 0, "Plain"}, f,
                          {Op::BoxSize, 400, 400, "Plain"}, f, {Op::Fit, 0, 0, "Plain"}, f}},
        {"hidden and shown", {{Op::MouseTo, 40, 20}, f, {Op::Show, 0, 0, "B"}, f, {Op::Show, 1, 0, "B"}, f}},
        {"collider off", {{Op::MouseTo, 40, 20}, f, {Op::Collider, 0, 0, "B"}, f, {Op::Target, 1, 0, "B"}, f}},
        {"layer", {{Op::MouseTo, 40, 20}, f, {Op::Layer, 5, 0, "B"}, f, {Op::Layer, 0, 0, "B"}, f}},
        {"moved to another parent", {{Op::MouseTo, 80, 20}, f, {Op::Reparent, 0, 0, "Inner", "B"}, f}},
        {"clip area scrolls", {{Op::MouseTo, -140, 0}, f, {Op::ClipOffset, 200, 0}, f, {Op::ClipOffset, 0, 0}, f,
                               {Op::ClipRegion, 100, 100}, f, {Op::Clipping, 0}, f, {Op::Scroll, -60, 0}, f}},
        {"panel depth", {{Op::MouseTo, -100, 0}, f, {Op::Move, 0, 0, "Top"}, f, {Op::PanelDepth, -1}, f}},
        {"top camera", {{Op::MouseTo, 100, 100}, f, {Op::CameraSize, 100}, f, {Op::CameraSize, 360}, f,
                        {Op::CameraAspect, 1}, f, {Op::CameraAspect, 0}, f, {Op::CameraDepth, -5}, f,
                        {Op::CameraDepth, 10}, f, {Op::MouseTo, 40, 20}, f,
                        {Op::CameraEvents, 1}, f, {Op::Viewport, 0.5f, 0.5f}, f, {Op::CameraMove, 300, 0}, f}},
        {"screen resized",
         {{Op::MouseTo, 250, -50}, f, {Op::ScreenSize, 640, 360}, f, {Op::ScreenSize, 1280, 720}, f}},
        {"moved before it took hits", {{Op::MouseTo, -160, -50}, f, {Op::Move, 40, -200, "Mark"}, f,
                                       {Op::Resize, 100, 100, "Mark"}, {Op::AddCollider, 0, 0, "Mark"}, f,
                                       {Op::Move, 300, 0, "Plain"}, f}},
        {"still touch", {{Op::MouseTo, 40, 20}, {Op::TouchBegin, 40, 20}, f, {Op::TouchMove, 40, 20},
                         {Op::Move, 300, 300, "B"}, f, {Op::TouchEnd}, f}},
        {"press after a change", {{Op::MouseTo, 150, 40}, f, {Op::Move, 150, 40, "A"}, {Op::MouseDown}, f,
                                  {Op::MouseUp}, f}},
        {"camera hidden and shown", {{Op::MouseTo, 100, 100}, f, f, {Op::Show, 0, 0, "TopCamera"}, f, f,
                                     {Op::Show, 1, 0, "TopCamera"}, f, f}},
        {"asked at the pointer after a change", {{Op::MouseTo, 150, 40}, f, f, {Op::Move, 150, 40, "A"},
                                                 {Op::Ask, 150, 40}, f, f}},
    };
    for (const auto& [name, steps] : cases) {
        SCOPED_TRACE(name);
        ExpectSameBothWays(steps);
        // The change reaches the pointer: a hit that never changes would
        // compare nothing.
        std::vector<std::string> frames;
        for (const auto& line : Play(steps, true)) {
            if (line.rfind("frame:", 0) == 0 && std::find(frames.begin(), frames.end(), line) == frames.end())
                frames.push_back(line);
        }
        EXPECT_GE(frames.size(), 2u);
    }
}

// A pointer resting on a box for longer than the tooltip's delay, which
// then slides away: the tooltip comes and goes on the same frames.
TEST(UiPointerHitReuse, ATooltipCountsOverSkippedFrames) {
    std::vector<Step> steps{{Op::MouseTo, -120, 0}};
    for (int i = 0; i < 90; ++i) steps.push_back({Op::Frame});
    steps.push_back({Op::Move, 300, 300, "A"});
    for (int i = 0; i < 3; ++i) steps.push_back({Op::Frame});
    ExpectSameBothWays(steps);
    const auto log = Play(steps, true);
    EXPECT_NE(std::find(log.begin(), log.end(), "A:tooltip(true)"), log.end()) << testing::PrintToString(log);
}

// Random input and random changes, a few thousand steps each way.
TEST(UiPointerHitReuse, RandomSequencesMatchFreshCasts) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); };
        const auto coord = [&] { return static_cast<float>(pick(13) * 40 - 240); };
        std::vector<Step> steps;
        bool down = false;
        bool touching = false;
        for (int i = 0; i < 600; ++i) {
            const int roll = pick(10);
            const char* node = kNodes[pick(static_cast<int>(std::size(kNodes)))];
            Step s{Op::Frame};
            if (roll < 3) {
                s = {Op::Frame};
            } else if (roll == 3) {
                s = {Op::MouseTo, coord(), coord()};
            } else if (roll == 4) {
                s = {down ? Op::MouseUp : Op::MouseDown};
                down = !down;
            } else if (roll == 5) {
                s = {touching ? (pick(2) ? Op::TouchEnd : Op::TouchMove) : Op::TouchBegin, coord(), coord()};
                touching = s.op != Op::TouchEnd;
            } else {
                const int change = pick(24);
                const float a = coord();
                const float b = coord();
                switch (change) {
                    case 0: s = {Op::Move, a, b, node}; break;
                    case 1: s = {Op::Turn, static_cast<float>(pick(4) * 30), 0, node}; break;
                    case 2: s = {Op::Scale, pick(2) ? 1.0f : 0.5f, 0, node}; break;
                    case 3: s = {Op::Resize, a + 260, b + 260, node}; break;
                    case 4: s = {Op::Pivot, static_cast<float>(pick(9)), 0, node}; break;
                    case 5: s = {Op::Depth, static_cast<float>(pick(8)), 0, node}; break;
                    case 6: s = {Op::BoxCentre, a / 4, b / 4, node}; break;
                    case 7: s = {Op::BoxSize, a + 260, b + 260, node}; break;
                    case 8: s = {Op::Fit, 0, 0, node}; break;
                    case 9: s = {Op::Show, static_cast<float>(pick(3) != 0), 0, node}; break;
                    case 10: s = {Op::Collider, static_cast<float>(pick(3) != 0), 0, node}; break;
                    case 11: s = {Op::Target, static_cast<float>(pick(2)), 0, node}; break;
                    case 12: s = {Op::Layer, pick(3) ? 0.0f : 5.0f, 0, node}; break;
                    case 13: s = {Op::Reparent, 0, 0, node, kNodes[pick(static_cast<int>(std::size(kNodes)))]}; break;
                    case 14: s = {Op::ClipOffset, a / 2, b / 2}; break;
                    case 15: s = {Op::ClipRegion, a + 260, b + 260}; break;
                    case 16: s = {Op::Clipping, static_cast<float>(pick(2))}; break;
                    case 17: s = {Op::PanelDepth, static_cast<float>(pick(4))}; break;
                    case 18: s = {Op::Scroll, a / 4, b / 4}; break;
                    case 19: s = {Op::CameraSize, pick(2) ? 360.0f : 180.0f}; break;
                    case 20: s = {Op::CameraDepth, pick(2) ? 10.0f : -10.0f}; break;
                    case 21: s = {Op::CameraMove, a / 2, b / 2}; break;
                    case 22: s = {Op::CameraEvents, static_cast<float>(pick(2))}; break;
                    default:
                        s = pick(2) ? Step{Op::Viewport, pick(2) ? 0.0f : 0.25f, pick(2) ? 1.0f : 0.5f}
                                    : Step{Op::ScreenSize, pick(2) ? 1280.0f : 960.0f, 720};
                        break;
                }
            }
            steps.push_back(s);
        }
        ExpectSameBothWays(steps);
    }
}

}  // namespace
