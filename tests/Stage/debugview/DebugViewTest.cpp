/*
 * Checks the two debug drawing helpers, the immediate panel and the gizmo recorder, by stepping a
 * fixture's world and reading back what their hooks recorded. A component registers a hook with
 * itself as owner; while the helper is switched on, a frame runs the hook and its drawing calls
 * become records. Both helpers are reached through GetInstance, so a test switches on the one it
 * needs after building its fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Stage/debugview/GizmoRecorder.h"
#include "Stage/debugview/ImmediatePanel.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"

using namespace stage;

namespace {

// A component with a panel hook: one button, counting its presses.
struct PanelUser : NodeComponent {
    int hookRuns = 0;
    int clicks = 0;
    void OnCreated() override {
        // The lambda keeps a bare this pointer, so the hook must not run once the component is
        // gone; passing the component as owner is what ties the two together.
        ImmediatePanel::GetInstance().AddHook(*this, [this](ImmediatePanel& gui) {
            ++hookRuns;
            gui.BeginGroup({200, 100, 200, 80});
            gui.BeginVertical();
            gui.SetColour(Colour::Red());
            if (gui.Button("Go", {60, 0})) ++clicks;
            gui.Label("caption", {100, 13});
            gui.Space(8);
            gui.EndVertical();
            gui.EndGroup();
        });
    }
};

}  // namespace

TEST(DebugView, ThePanelRunsItsHooksOnlyWhileSwitchedOn) {
    WorldFixture fx;
    auto* user = fx.MakeNode("tool")->AddComponent<PanelUser>();
    auto& panel = ImmediatePanel::GetInstance();
    fx.Step(2);
    EXPECT_FALSE(panel.IsOn());
    EXPECT_EQ(user->hookRuns, 0);
    panel.Press("Go");
    fx.Step();  // dropped: the panel is off
    panel.SetOn(true);
    fx.Step();
    EXPECT_EQ(user->hookRuns, 1);
    EXPECT_EQ(user->clicks, 0);

    // The record of the pass, in drawing order, with colour, width and size.
    const auto& controls = panel.Controls();
    // The hook makes eight calls but leaves seven records: SetColour adds none and instead shows
    // up as the colour of the controls after it. EndVertical is therefore at index 5.
    ASSERT_EQ(controls.size(), 7u);
    EXPECT_EQ(controls[0].kind, GuiControlKind::BeginGroup);
    EXPECT_EQ(controls[0].rect, (Rect{200, 100, 200, 80}));
    const GuiControl* label = panel.Find(GuiControlKind::Label, "caption");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fontSize, 13);
    EXPECT_EQ(label->width, 100.0f);
    EXPECT_EQ(label->colour.r, 1.0f);
    EXPECT_EQ(label->colour.g, 0.0f);
    EXPECT_EQ(controls[5].kind, GuiControlKind::EndVertical);

    // A press answers true in the next pass, once.
    panel.Press("Go");
    fx.Step();
    EXPECT_EQ(user->clicks, 1);
    EXPECT_TRUE(panel.Find(GuiControlKind::Button, "Go")->pressed);
    fx.Step();
    EXPECT_EQ(user->clicks, 1);

    // An inactive owner's hook does not run; a destroyed one's is dropped.
    user->Node()->SetActive(false);
    fx.Step();
    // Three passes ran while the node was active; the step after SetActive(false) adds none and
    // leaves an empty record.
    EXPECT_EQ(user->hookRuns, 3);
    EXPECT_TRUE(panel.Controls().empty());
    fx.GetWorld().Destroy(user->Node());
    fx.Step(2);
}

TEST(DebugView, AHookThatThrowsLeavesTheOthersRunning) {
    WorldFixture fx;
    auto& panel = ImmediatePanel::GetInstance();
    auto* bad = fx.MakeNode("bad")->AddComponent<NodeComponent>();
    // Added before the working hook, so its exception comes up with another hook still registered.
    panel.AddHook(*bad, [](ImmediatePanel&) { throw std::runtime_error("broken"); });
    auto* user = fx.MakeNode("tool")->AddComponent<PanelUser>();
    panel.SetOn(true);
    fx.Step();
    EXPECT_EQ(user->hookRuns, 1);
}

TEST(DebugView, GizmoLinesAreKeptInWorldSpaceWithTheirColour) {
    WorldFixture fx;
    auto* owner = fx.MakeNode("gizmo")->AddComponent<NodeComponent>();
    auto& gizmos = GizmoRecorder::GetInstance();
    int runs = 0;
    gizmos.AddHook(*owner, [&](GizmoRecorder& g) {
        ++runs;
        // The hook changes the matrix further down, so on the second frame this also proves that
        // the matrix is back to identity before a run.
        EXPECT_EQ(g.GetMatrix(), Matrix4{1.0f});
        g.SetMatrix(mat::TRS({1, 2, 3}, Rotation{}, {2, 2, 2}));
        g.SetColour(Colour::Green());
        g.DrawLine({0, 0, 0}, {1, 0, 0});
    });
    fx.Step();
    EXPECT_EQ(runs, 0);
    gizmos.SetOn(true);
    fx.Step();
    ASSERT_EQ(gizmos.Lines().size(), 1u);
    EXPECT_EQ(gizmos.Lines()[0].from, (Vector3{1, 2, 3}));
    // Scale applies before translation: (1, 0, 0) doubled is (2, 0, 0), and moved by (1, 2, 3) it
    // becomes (3, 2, 3).
    EXPECT_EQ(gizmos.Lines()[0].to, (Vector3{3, 2, 3}));
    EXPECT_EQ(gizmos.Lines()[0].colour.g, 1.0f);
    fx.Step();
    EXPECT_EQ(runs, 2);
    // Two runs drew a line each, yet one is held: a new pass replaces the lines of the last.
    EXPECT_EQ(gizmos.Lines().size(), 1u);
}
