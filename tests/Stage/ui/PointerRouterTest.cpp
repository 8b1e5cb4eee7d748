// Hit tests and the order and targets of pointer and keyboard events.
#include "UiTestSupport.h"

#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/PointerCallbacks.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

using namespace stage;
using Events = std::vector<std::string>;

namespace {

TEST(UiPointer, PressReleaseOverTheSameWidgetIsAClick) {
    uitest::UiRig rig;
    rig.Box("Button", 0, 0, 100, 40);
    rig.Record();
    rig.MoveTo(0, 0);
    rig.Step();
    rig.Down();
    rig.Step();
    rig.Up();
    rig.Step();
    EXPECT_EQ(rig.events, (Events{"Button:hover(true)", "Button:press(true)", "Button:select(true)",
                                  "Button:press(false)", "Button:click"}));

    // Pressed, moved off by less than the drag threshold, released: no click.
    rig.events.clear();
    rig.MoveTo(49, 0);
    rig.Step();
    rig.Down();
    rig.Step();
    rig.MoveTo(52, 0);
    rig.Step();
    rig.Up();
    rig.Step();
    EXPECT_EQ(rig.events, (Events{"Button:press(true)", "Button:press(false)", "Button:hover(false)"}));
    EXPECT_EQ(rig.router.Selected()->Name(), "Button");

    // Pressing on nothing clears the selection.
    rig.events.clear();
    rig.Down();
    rig.Step();
    rig.Up();
    rig.Step();
    EXPECT_EQ(rig.events, (Events{"Button:select(false)"}));
    EXPECT_EQ(rig.router.Selected(), nullptr);
}

TEST(UiPointer, TwoQuickClicksOnOneWidgetAddADoubleClick) {
    uitest::UiRig rig;  // 30 frames a second
    rig.Box("Icon", 0, 0, 50, 50);
    int clicks = 0, doubles = 0;
    auto& cb = PointerCallbacks::Get(*rig.W().Find("Icon"));
    cb.onClick.Add([&] { ++clicks; });
    cb.onDoubleClick.Add([&] { ++doubles; });
    rig.ClickAt(0, 0);
    rig.ClickAt(0, 0);  // 2 frames later: within 0.25 s
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(doubles, 1);
    rig.ClickAt(0, 0);  // a third click starts a new pair
    EXPECT_EQ(doubles, 1);
    rig.Step(10);
    rig.ClickAt(0, 0);  // 0.4 s after the one before
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(doubles, 1);
}

TEST(UiPointer, DragOverAndDropReachTheDraggedAndTheTargetNodes) {
    uitest::UiRig rig;
    rig.Box("Icon", -200, 0, 50, 50);
    rig.Box("Slot", 200, 0, 50, 50);
    rig.MoveTo(-200, 0);
    rig.Step();
    rig.Record();
    rig.Down();
    rig.Step();
    rig.MoveTo(-190, 0);
    rig.Step();
    rig.MoveTo(200, 0);
    rig.Step();
    rig.Up();
    rig.Step();
    EXPECT_EQ(rig.events,
              (Events{"Icon:press(true)", "Icon:select(true)", "Icon:dragStart", "Icon:drag(10,0)", "Icon:dragOver(Icon)",
                      "Icon:drag(390,0)", "Icon:dragOut(Icon)", "Slot:dragOver(Icon)", "Icon:press(false)",
                      "Slot:drop(Icon)", "Icon:dragEnd", "Icon:hover(false)", "Slot:hover(true)"}));
}

TEST(UiPointer, HitsFollowPanelDepthWidgetDepthEventMasksAndCameraDepth) {
    uitest::UiRig rig;
    SceneNode* back = rig.Box("Back", 0, 0, 100, 100, nullptr, 0);
    SceneNode* front = rig.Box("Front", 0, 0, 100, 100, nullptr, 5);
    auto top = [&] {
        auto h = rig.router.Raycast(uitest::UiRig::Screen(0, 0));
        return h ? h->node->Name() : std::string("-");
    };
    EXPECT_EQ(top(), "Front");
    EXPECT_EQ(rig.router.RaycastAll(uitest::UiRig::Screen(0, 0)).size(), 2u);

    // A panel's depth counts before the widgets' own.
    SceneNode* panelNode = rig.W().CreateNode("Panel");
    panelNode->AddComponent<ClipPanel>()->SetDepth(10);
    back->SetParent(panelNode);
    EXPECT_EQ(top(), "Back");

    // A collider without a widget takes the highest depth below it.
    SceneNode* group = rig.W().CreateNode("Group");
    group->AddComponent<UiCollider>()->SetAutoFit(false);
    group->GetComponent<UiCollider>()->SetBoxSize({100, 100, 0});
    rig.W().CreateNode("Inner", group)->AddComponent<Widget>()->SetDepth(20);
    panelNode->SetActive(false);
    EXPECT_EQ(top(), "Group");
    group->SetActive(false);
    EXPECT_EQ(top(), "Front");

    // Layers outside the camera's event mask take no hits.
    front->SetLayer(8);
    rig.camera->SetEventMask(~(1u << 8));
    EXPECT_EQ(top(), "-");
    EXPECT_FALSE(rig.router.IsOverUi(uitest::UiRig::Screen(0, 0)));
    rig.camera->SetEventMask(0xFFFFFFFFu);

    // A camera of higher depth decides first, whatever the depths below.
    SceneNode* tipsCam = rig.W().CreateNode("TipsCamera");
    auto* cam2 = tipsCam->AddComponent<UiCamera>();
    cam2->SetOrthographicSize(360.0f);
    cam2->SetDepth(1);
    cam2->SetCullingMask(1u << 9);
    SceneNode* tip = rig.Box("Tip", 0, 0, 20, 20, nullptr, -100);
    tip->SetLayer(9);
    EXPECT_EQ(top(), "Tip");
    EXPECT_EQ(rig.router.Raycast(uitest::UiRig::Screen(30, 0))->node->Name(), "Front");

    // A disabled collider takes no hits.
    front->GetComponent<UiCollider>()->SetEnabled(false);
    EXPECT_FALSE(rig.router.IsOverUi(uitest::UiRig::Screen(30, 0)));
}

// The router keeps its candidates between hit tests; each kind of change to
// the tree in between must show in the next one, ties in tree order.
TEST(UiPointer, HitsFollowEveryTreeChangeBetweenTwoTests) {
    uitest::UiRig rig;
    SceneNode* holder = rig.W().CreateNode("Holder");
    SceneNode* a = rig.Box("A", 0, 0, 100, 100, holder);
    SceneNode* b = rig.Box("B", 0, 0, 100, 100, holder);
    SceneNode* plain = rig.W().CreateNode("Plain", holder);
    auto* plainWidget = plain->AddComponent<Widget>();
    plainWidget->SetDimensions(100, 100);
    const auto names = [&] {
        std::string out;
        for (const auto& h : rig.router.RaycastAll(uitest::UiRig::Screen(0, 0))) out += h.node->Name() + " ";
        return out;
    };
    EXPECT_EQ(names(), "A B ");
    const std::vector<std::pair<std::function<void()>, std::string>> steps{
        {[&] { plainWidget->SetRaycastTarget(true); }, "A B Plain "},
        {[&] { b->SetSiblingIndex(0); }, "B A Plain "},
        {[&] { plainWidget->SetRaycastTarget(false); }, "B A "},
        {[&] { b->SetActive(false); }, "A "},
        {[&] { b->SetActive(true); }, "B A "},
        {[&] { b->SetParent(nullptr); }, "A B "},
        {[&] { rig.W().Destroy(a->GetComponent<UiCollider>()); rig.Step(); }, "B "},
        {[&] { a->GetComponent<Widget>()->SetRaycastTarget(true); }, "B A "},
        {[&] { a->GetComponent<Widget>()->SetEnabled(false); }, "B "},
        {[&] { rig.W().Destroy(b); rig.Step(); }, ""},
        {[&] { rig.Box("C", 0, 0, 100, 100, holder); }, "C "},
    };
    for (const auto& [change, expected] : steps) {
        change();
        EXPECT_EQ(names(), expected);
    }
}

TEST(UiPointer, TooltipsWheelAndTheOverWidgetQuestion) {
    uitest::UiRig rig;
    rig.Box("Item", 0, 0, 100, 100);
    rig.MoveTo(300, 300);
    rig.Step();
    EXPECT_FALSE(rig.router.IsOverUi());
    rig.MoveTo(10, 10);
    rig.Step();
    EXPECT_TRUE(rig.router.IsOverUi());
    rig.Record();
    rig.Step(29);  // 0.97 s still
    EXPECT_TRUE(rig.events.empty());
    rig.Step(1);
    EXPECT_EQ(rig.events, (Events{"Item:tooltip(true)"}));
    rig.fx.Input().Scroll({0, 2});
    rig.Step();
    EXPECT_EQ(rig.events.back(), "Item:scroll(2)");
    rig.MoveTo(11, 10);
    rig.Step();
    EXPECT_EQ(rig.events.back(), "Item:tooltip(false)");

    // A touch over a widget counts too.
    rig.MoveTo(300, 300);
    rig.fx.Input().BeginTouch(0, uitest::UiRig::Screen(0, 0));
    rig.Step();
    EXPECT_TRUE(rig.router.IsOverUi());
}

TEST(UiPointer, TouchesPressAndClickWithoutHovering) {
    uitest::UiRig rig;
    rig.Box("Cell", 0, 0, 100, 100);
    rig.MoveTo(400, 300);
    rig.Step();
    rig.Record();
    rig.fx.Input().BeginTouch(3, uitest::UiRig::Screen(5, 5));
    rig.Step();
    rig.fx.Input().EndTouch(3);
    rig.Step();
    EXPECT_EQ(rig.events, (Events{"Cell:press(true)", "Cell:select(true)", "Cell:press(false)", "Cell:click"}));
}

TEST(UiPointer, SimulatedEventsReachNodesByPathUnlessTheyCannotTakeThem) {
    uitest::UiRig rig(false);  // no camera needed
    SceneNode* root = rig.W().CreateNode("Shop");
    SceneNode* buy = rig.W().CreateNode("Button_Buy", root);
    SceneNode* close = rig.W().CreateNode("Button_Close", root);
    close->AddComponent<UiCollider>();
    auto* button = buy->AddComponent<PushButton>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    rig.Record();

    EXPECT_TRUE(rig.router.SimulateClick("Shop/Button_Buy"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rig.events, (Events{"Button_Buy:press(true)", "Button_Buy:select(true)", "Button_Buy:press(false)",
                                  "Button_Buy:click"}));
    rig.events.clear();
    EXPECT_TRUE(rig.router.Simulate("Shop/Button_Close", PointerEvent::DropOf(buy)));
    EXPECT_TRUE(rig.router.Simulate("Shop/Button_Close", PointerEvent::DragBy({3, -1})));
    EXPECT_EQ(rig.events, (Events{"Button_Close:drop(Button_Buy)", "Button_Close:drag(3,-1)"}));

    // A disabled button, a disabled collider, a hidden node and a missing
    // node take nothing.
    rig.events.clear();
    button->SetEnabledState(false);
    EXPECT_FALSE(rig.router.SimulateClick("Shop/Button_Buy"));
    close->GetComponent<UiCollider>()->SetEnabled(false);
    EXPECT_FALSE(rig.router.SimulateClick("Shop/Button_Close"));
    close->GetComponent<UiCollider>()->SetEnabled(true);
    root->SetActive(false);
    EXPECT_FALSE(rig.router.SimulateClick("Shop/Button_Close"));
    EXPECT_FALSE(rig.router.Simulate("Shop/Nothing", PointerEvent::Make(PointerEventKind::Click)));
    EXPECT_TRUE(rig.events.empty());
    EXPECT_EQ(clicks, 1);
}

TEST(UiPointer, TheSelectedTextFieldTakesTypedTextAndEditingKeys) {
    uitest::UiRig rig;
    SceneNode* input = rig.Box("Input_Name", 0, 0, 200, 30);
    auto* label = input->AddComponent<TextLabel>();
    label->SetText("Your name");
    auto* field = input->AddComponent<TextField>();
    int submits = 0;
    field->onSubmit.Add([&] { ++submits; });
    rig.Box("Elsewhere", 0, 200, 100, 30);
    rig.Step();
    EXPECT_EQ(label->Text(), "Your name");  // the default text while empty

    rig.ClickAt(0, 0);
    EXPECT_TRUE(rig.router.InputHasFocus());
    EXPECT_EQ(TextField::Focused(), field);
    rig.fx.Input().TypeText("h\xC3\xA9llo");
    rig.Step();
    EXPECT_EQ(field->Value(), "h\xC3\xA9llo");
    rig.fx.Input().PressKey(KeyCode::Backspace);
    rig.Step();
    rig.fx.Input().ReleaseKey(KeyCode::Backspace);
    rig.fx.Input().PressKey(KeyCode::Return);
    rig.Step();
    rig.fx.Input().ReleaseKey(KeyCode::Return);
    EXPECT_EQ(field->Value(), "h\xC3\xA9ll");
    EXPECT_EQ(label->Text(), "h\xC3\xA9ll");
    EXPECT_EQ(submits, 1);

    rig.ClickAt(0, 200);
    EXPECT_FALSE(rig.router.InputHasFocus());
    EXPECT_FALSE(field->IsSelected());
    rig.fx.Input().TypeText("x");
    rig.Step();
    EXPECT_EQ(field->Value(), "h\xC3\xA9ll");
}

}  // namespace

// The headless client gets no input: its passes leave at once. Whatever a
// pass reads (the input, the tree, a node's placement or visibility, a
// camera's settings) brings the whole pass back in the frame it acts.
TEST(UiPointer, AnIdlePassLeavesAtOnceUntilSomethingItReadsChanges) {
    using Change = std::function<void(uitest::UiRig&, SceneNode& item)>;
    const std::vector<std::tuple<const char*, Change, const char*>> cases{
        {"mouse", [](uitest::UiRig& r, SceneNode&) { r.MoveTo(300, 300); }, "Item:hover(true)"},
        {"placement", [](uitest::UiRig&, SceneNode& item) { item.GetPlacement().SetLocalPosition({300, 300, 0}); },
         "Item:hover(true)"},
        {"shown", [](uitest::UiRig&, SceneNode& item) { item.SetActive(true); }, "Item:hover(true)"},
        {"event mask", [](uitest::UiRig& r, SceneNode&) { r.camera->SetEventMask(0xFFFFFFFFu); }, "Item:hover(true)"},
        {"touch", [](uitest::UiRig& r, SceneNode&) { r.fx.Input().BeginTouch(0, uitest::UiRig::Screen(300, 300)); },
         "Item:press(true)"},
    };
    for (const auto& [name, change, first] : cases) {
        SCOPED_TRACE(name);
        uitest::UiRig rig;
        SceneNode* item = rig.Box("Item", std::string_view(name) == "placement" ? 0.0f : 300.0f, 300, 100, 100);
        if (std::string_view(name) == "shown") item->SetActive(false);
        if (std::string_view(name) == "event mask") rig.camera->SetEventMask(0);
        // Over the item only where the change is not the pointer's own.
        const bool pointerMoves = std::string_view(name) == "mouse" || std::string_view(name) == "touch";
        rig.MoveTo(pointerMoves ? -300.0f : 300.0f, 300);
        rig.Step(2);
        rig.Record();
        const std::uint64_t idle = rig.router.IdlePasses();
        rig.Step(3);
        EXPECT_EQ(rig.router.IdlePasses(), idle + 3);
        EXPECT_TRUE(rig.events.empty());
        change(rig, *item);
        rig.Step();
        EXPECT_EQ(rig.router.IdlePasses(), idle + 3);
        ASSERT_FALSE(rig.events.empty());
        EXPECT_EQ(rig.events.front(), first);
    }
}

// A tooltip counting down keeps the passes whole, and it comes on its
// frame; once shown, the passes leave at once again, and a move takes the
// tooltip away in the frame it is read.
TEST(UiPointer, AHoveredPointerKeepsItsPassesForTheTooltip) {
    uitest::UiRig rig;
    rig.Box("Item", 0, 0, 100, 100);
    rig.MoveTo(300, 300);
    rig.Step();
    rig.MoveTo(10, 10);
    rig.Step();
    rig.Record();
    const std::uint64_t idle = rig.router.IdlePasses();
    rig.Step(29);
    EXPECT_TRUE(rig.events.empty());
    rig.Step();
    EXPECT_EQ(rig.events, (Events{"Item:tooltip(true)"}));
    EXPECT_EQ(rig.router.IdlePasses(), idle);
    rig.Step(3);
    EXPECT_EQ(rig.router.IdlePasses(), idle + 3);
    rig.MoveTo(11, 10);
    rig.Step();
    EXPECT_EQ(rig.events, (Events{"Item:tooltip(true)", "Item:tooltip(false)"}));
}

// The passes that leave at once still count a shown tooltip's time, with the
// same sum: a longer delay set later, then a press, re-shows the tooltip on
// the pressed frame exactly when every pass runs whole.
TEST(UiPointer, SkippedPassesCountTheShownTooltipsTime) {
    const auto play = [](bool reuse) {
        uitest::UiRig rig;
        rig.router.reuseHits = reuse;
        rig.Box("Item", 0, 0, 100, 100);
        rig.MoveTo(300, 300);
        rig.Step();
        rig.MoveTo(10, 10);
        rig.Record();
        rig.Step(90);  // shown after one second, then two more
        rig.router.tooltipDelay = 2.5f;
        rig.Down();
        rig.Step();
        return rig.events;
    };
    const Events whole = play(false);
    EXPECT_EQ(play(true), whole);
    EXPECT_EQ(whole, (Events{"Item:hover(true)", "Item:tooltip(true)", "Item:tooltip(false)", "Item:tooltip(true)",
                             "Item:press(true)", "Item:select(true)"}));
}
