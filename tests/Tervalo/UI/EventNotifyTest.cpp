// Widget events through the pointer router reach UIMessageManager through
// EventNotify, with the hold counted on scaled frame time (0.2 s frames:
// four make exactly 0.8 s, the fifth passes it).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogicTestSupport.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PointerEvent.h"
#include "Tervalo/UI/EventNotify.h"

namespace {

using stage::PointerEvent;
using stage::PointerEventKind;

// Sends pointer events to a button or a slot and checks which callbacks UIMessageManager makes, in
// what order and on which frame. SetUp registers a callback of each tested kind on both nodes, and
// every callback appends a short text to events. Raise feeds an event through the pointer router,
// while Frames advances the clock that the hold count runs on. Comparing the whole list therefore
// also catches events that should not have come.
class EventNotifyTest : public logictest::LogicFixture {
protected:
    void SetUp() override {
        LogicFixture::SetUp();
        button = fx.MakeNode("Screen/Button");
        target = fx.MakeNode("Screen/Slot");
        UIMessageManager& r = UIMessageManager::GetInstance();
        // A drop can report a missing node, so null gets a printable name instead of being
        // dereferenced.
        auto name = [](stage::SceneNode* n) { return n ? n->Name() : std::string("null"); };
        auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
        for (stage::SceneNode* n : {button, target}) {
            r.AddClickNotify(n, [this, name](stage::SceneNode* o) { Add("click " + name(o)); });
            r.AddDoubleClickNotify(n, [this, name](stage::SceneNode* o) { Add("dclick " + name(o)); });
            r.AddPressNotify(n, [this, flag](stage::SceneNode*, bool d) { Add("press " + flag(d)); });
            r.AddHoldNotify(n, [this, flag](stage::SceneNode*, bool h) { Add("hold " + flag(h)); });
            r.AddHoverNotify(n, [this, flag](stage::SceneNode*, bool o) { Add("hover " + flag(o)); });
            r.AddSelectNotify(n, [this, flag](stage::SceneNode*, bool s) { Add("select " + flag(s)); });
            r.AddTooltipNotify(n, [this, flag](stage::SceneNode*, bool s) { Add("tooltip " + flag(s)); });
            r.AddDragBeginNotify(n, [this](stage::SceneNode*, const stage::Vector2& d) {
                Add("drag " + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y)));
            });
            r.AddDragEndNotify(n, [this, name](stage::SceneNode* dragged, stage::SceneNode* on) {
                Add("drop " + name(dragged) + " on " + name(on));
            });
            r.AddInputNotify(n, [this](stage::SceneNode*, const std::string& t) { Add("input " + t); });
            r.AddScrollNotify(n, [this](stage::SceneNode*, float d) { Add("scroll " + std::to_string(d)); });
        }
        // The forwarder is fetched only now because registering the callbacks is what puts it on
        // the button.
        notify = button->GetComponent<EventNotify>();
    }
    // The stamp is the number of completed frames. A callback made during the fifth step reads @4,
    // since frame is raised after the step, while an event raised once that step is over reads @5.
    void Add(std::string e) { events.push_back(std::move(e) + "@" + std::to_string(frame)); }
    void Raise(PointerEvent e, stage::SceneNode* on = nullptr) { ASSERT_TRUE(fx.Router().Simulate(on ? *on : *button, e)); }
    void Press(bool down) { Raise(PointerEvent::WithFlag(PointerEventKind::Press, down)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            fx.Step();
            ++frame;
        }
    }

    stage::SceneNode* button = nullptr;
    stage::SceneNode* target = nullptr;
    EventNotify* notify = nullptr;
    std::vector<std::string> events;
    int frame = 0;
};

TEST_F(EventNotifyTest, TheRouterAddsOneForwarderPerWidget) {
    ASSERT_NE(notify, nullptr);
    EXPECT_EQ(button->GetComponents<EventNotify>().size(), 1u);
}

TEST_F(EventNotifyTest, AOneSecondPressHoldsAtTheFifthFrameAndEndsAfterTheRelease) {
    Press(true);
    Frames(4);
    // Four steps of 0.2 s reach exactly 0.8 s, and the hold needs more than that, so it starts on
    // the fifth step. An inclusive comparison would fire one frame early.
    EXPECT_EQ(notify->HoldTime(), 0.8f);
    EXPECT_FALSE(notify->IsHold()) << "exactly 0.8 s is no hold yet";
    Frames(1);
    EXPECT_TRUE(notify->IsHold());
    // The release reports the press first and then the end of the hold, both at once without
    // another frame.
    Press(false);
    EXPECT_EQ(events, (std::vector<std::string>{"press true@0", "hold true@4", "press false@5", "hold false@5"}));
}

// Two frames count only 0.4 s, and the release stops the count, so the five frames after it add no
// hold, and no hold end is reported for one that never began.
TEST_F(EventNotifyTest, AReleaseAfterHalfASecondGivesNoHold) {
    Press(true);
    Frames(2);
    Press(false);
    Frames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"press true@0", "press false@2"}));
}

TEST_F(EventNotifyTest, ADeactivatedNodePausesTheCountAndASecondPressRestartsIt) {
    Press(true);
    Frames(3);
    button->SetActive(false);
    // The count stays at 3 x 0.2 = 0.6 s through these ten frames, but the test's own frame number
    // goes on to 13.
    Frames(10);
    EXPECT_FLOAT_EQ(notify->HoldTime(), 0.6f);
    button->SetActive(true);
    // The new press starts again from 0 instead of adding to 0.6 s, so the hold comes on the fifth
    // frame after it, stamped 13 + 4 = 17.
    Press(true);  // a second press-down without a release
    EXPECT_EQ(notify->HoldTime(), 0.0f);
    Frames(4);
    EXPECT_FALSE(notify->IsHold());
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"press true@0", "press true@13", "hold true@17"}));
}

TEST_F(EventNotifyTest, HoldsCountScaledTime) {
    // With a time scale of 0 each frame adds nothing, so even twenty frames never reach the limit.
    fx.Clock().SetTimeScale(0.0f);
    Press(true);
    Frames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"press true@0"}));
}

TEST_F(EventNotifyTest, EveryForwardedKindReachesTheRouterAndTheOthersDoNot) {
    Raise(PointerEvent::Make(PointerEventKind::Click));
    Raise(PointerEvent::Make(PointerEventKind::DoubleClick));
    Raise(PointerEvent::WithFlag(PointerEventKind::Hover, true));
    Raise(PointerEvent::WithFlag(PointerEventKind::Select, true));
    Raise(PointerEvent::WithFlag(PointerEventKind::Tooltip, true));
    // Each move is passed on with its own delta, not a running sum, so two moves give two drag
    // entries.
    Raise(PointerEvent::DragBy({3.0f, -1.0f}));
    Raise(PointerEvent::DragBy({2.0f, 5.0f}));
    // The event is raised on the node that receives the drop and carries the dragged one, so the
    // callback's two nodes come from different places; the later drop swaps them to show that they
    // are not mixed up.
    Raise(PointerEvent::DropOf(button), target);
    Raise(PointerEvent::ScrollBy(0.5f));
    // Drag start, drag end and the key press are accepted by the router but have no entry in the
    // expected list.
    Raise(PointerEvent::Make(PointerEventKind::DragStart));
    Raise(PointerEvent::Make(PointerEventKind::DragEnd));
    Raise(PointerEvent::DropOf(target), button);
    Raise(PointerEvent::KeyDown(stage::KeyCode::Return));
    EXPECT_EQ(events, (std::vector<std::string>{"click Button@0", "dclick Button@0", "hover true@0", "select true@0",
                                               "tooltip true@0", "drag 3,-1@0", "drag 2,5@0", "drop Button on Slot@0",
                                               "scroll 0.500000@0", "drop Slot on Button@0"}));
}

TEST_F(EventNotifyTest, TypedTextsArePassedOnAndNeverLogged) {
    stage::LogCapture capture(false);
    Raise(PointerEvent::Typed("s3cret-Pa55"));
    EXPECT_EQ(events, (std::vector<std::string>{"input s3cret-Pa55@0"}));
    // The text must reach the callback unchanged, yet no message captured while it was passed on
    // may contain even its first part.
    for (const std::string& m : capture.Messages()) EXPECT_EQ(m.find("s3cret"), std::string::npos) << m;
}

TEST_F(EventNotifyTest, TheInputBlockMutesHoldsToo) {
    // The block covers the press as well as the hold: six frames would be enough for a hold, yet
    // the list stays empty.
    CVexaGlobalCfg::bHeadoffUIKit = true;
    Press(true);
    Frames(6);
    EXPECT_TRUE(events.empty());
}

}  // namespace
