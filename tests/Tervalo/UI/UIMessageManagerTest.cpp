// The widget-event router: registration and its log lines, the order of
// handlers, removal, the drop target, the events played by their word, the
// global mute, hover and the hover-out of a press, and handlers that change
// their own list.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Utilites/Config/CVexaGlobalCfg.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;
using stage::SceneNode;
using Calls = std::vector<std::string>;

// Raises widget events on a router of handlers and checks who is called, in what order and with
// what arguments. Handlers are registered per widget and event kind with an Add...Notify call and
// run by the matching On... call; in these tests many of them push words into one shared list that
// is then compared whole. The router, its forwarding switch, the global configuration and the log
// settings outlive a single test, so they are reset before the router is taken and again when the
// fixture goes. Kinds() supplies the rows for the tests that treat the event kinds alike.
class UIMessageManagerTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the router is reset while the world and
    // the call list its handlers point to still exist.
    ~UIMessageManagerTest() override { Reset(); }
    // Static because it runs from the initializer of ui, when the members declared after it do not
    // exist yet. The reset comes first so that the reference is taken to the instance the test
    // will use.
    static UIMessageManager& Fresh() {
        Reset();
        return UIMessageManager::GetInstance();
    }
    static void Reset() {
        UIMessageManager::ResetInstance();
        UIMessageManager::SetForwarding(false);
        CVexaGlobalCfg::ResetToDefaults();
        DebugCustom::ResetToDefaults();
    }
    SceneNode* Widget(const std::string& name) { return stage::World::GetInstance().CreateNode(name); }

    // Must stay the first member: it is then set up before Fresh() touches the router and torn
    // down last.
    stage::WorldFixture fx;
    UIMessageManager& ui = Fresh();
    Calls calls;
};

// One row per kind: how to add a recording handler and how to raise the
// kind's event on a widget.
struct Kind {
    const char* name;
    const char* failure;
    // True where a second add on the same widget, with forwarding on, logs a line; click and hold
    // stay silent.
    bool notesTwice;
    std::function<void(UIMessageManager&, SceneNode*, Calls&, std::string tag)> add;
    std::function<void(UIMessageManager&, SceneNode*)> raise;
};

std::vector<Kind> Kinds() {
    // The trailing auto&&... takes whatever else the event passes, so one lambda fits the
    // signatures of a click, a drag or an input alike. The tag is copied, the list is not and must
    // outlive the registration.
    auto rec = [](Calls& c, std::string tag) { return [&c, tag](SceneNode*, auto&&...) { c.push_back(tag); }; };
    using M = UIMessageManager;
    // Two kinds of row need care. A drop is raised with no dragged widget and w as the target,
    // since the target selects the handlers. Hover and hovertips both go through OnHover, and
    // which list answers depends on what the widget has registered.
    return {
        {"click", "failed to add click event", false,
         [rec](M& m, SceneNode* w, Calls& c, std::string t) { m.AddClickNotify(w, rec(c, t)); },
         [](M& m, SceneNode* w) { m.OnClick(w); }},
        {"drag", "failed to add drag begin  event", true,
         [rec](M& m, SceneNode* w, Calls& c, std::string t) { m.AddDragBeginNotify(w, rec(c, t)); },
         [](M& m, SceneNode* w) { m.OnDragBegin(w, {1.0f, 2.0f}); }},
        {"drop", "failed to add drag end  event", true,
         [rec](M& m, SceneNode* w, Calls& c, std::string t) { m.AddDragEndNotify(w, rec(c, t)); },
         [](M& m, SceneNode* w) { m.OnDropEnd(nullptr, w); }},
        {"tooltip", "failed to add tool tips  event", true,
         [rec](M& m, SceneNode* w, Calls& c, std::string t) { m.AddTooltipNotify(w, rec(c, t)); },
         [](M& m, SceneNode* w) { m.OnTooltip(w, true); }},
        {"hover", "failed to add hover  event", true,
         [rec](M& m, SceneNode* w, Calls& c, std::string t) { m.AddHoverNotify(w, rec(c, t)); },
         [](M& m, SceneNode* w) { m.OnHover(w, true); }},
        {"hovertips", "failed to add tips hover  event", true,
         [rec](M& m, SceneNode* w, Calls& c, std::string t) { m.AddHoverTipsNotify(w, rec(c, t)); },
         [](M& m, SceneNode* w) { m.OnHover(w, true); }},
        {"press", "failed to add press  event", true,
         [rec](M& m, SceneNode* w, Calls& c, std::string t) { m.AddPressNotify(w, rec(c, t)); },
         [](M& m, SceneNode* w) { m.OnPress(w, true); }},
        {"select", "failed to add select event", true,
         [rec](M& m, SceneNode* w, Calls& c, std::string t) { m.AddSelectNotify(w, rec(c, t)); },
         [](M& m, SceneNode* w) { m.OnSelect(w, true); }},
        {"dclick", "failed to add double click event", true,
         [rec](M& m, SceneNode* w, Calls& c, std::string t) { m.AddDoubleClickNotify(w, rec(c, t)); },
         [](M& m, SceneNode* w) { m.OnDoubleClick(w); }},
        {"input", "failed to add input  event", true,
         [rec](M& m, SceneNode* w, Calls& c, std::string t) { m.AddInputNotify(w, rec(c, t)); },
         [](M& m, SceneNode* w) { m.OnInput(w, "text"); }},
        {"scroll", "failed to add scroll event", true,
         [rec](M& m, SceneNode* w, Calls& c, std::string t) { m.AddScrollNotify(w, rec(c, t)); },
         [](M& m, SceneNode* w) { m.OnScroll(w, 0.5f); }},
        {"hold", "failed to add click event", false,
         [rec](M& m, SceneNode* w, Calls& c, std::string t) { m.AddHoldNotify(w, rec(c, t)); },
         [](M& m, SceneNode* w) { m.OnHold(w, true); }},
    };
}

// With forwarding on, each kind's widget carries one forwarding component
// however many handlers it takes; they run in the order added.
TEST_F(UIMessageManagerTest, EachKindGivesItsWidgetOneForwarderAndKeepsBothHandlers) {
    UIMessageManager::SetForwarding(true);
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        SceneNode* w = Widget(std::string("Btn_") + kind.name);
        ui.OnPress(nullptr, false);  // closes the tip an earlier row left open
        // Has to follow the closing press: after the hovertips row that press makes its two
        // handlers record a hover-out. Without the closing press, the press row would find four
        // entries, two of them from the other widget.
        calls.clear();
        LogCapture log;
        kind.add(ui, w, calls, "first");
        kind.add(ui, w, calls, "second");
        std::vector<std::string> expected;
        // The logged text says click for each such kind and joins the name without a space, as in
        // "already register click event onBtn_drag".
        if (kind.notesTwice) expected.push_back("already register click event on" + w->Name());
        EXPECT_EQ(log.Messages(), expected);
        EXPECT_EQ(w->GetComponents<EventNotify>().size(), 1u);
        kind.raise(ui, w);
        EXPECT_EQ(calls, (Calls{"first", "second"})) << "run in the order added";
    }
}

TEST_F(UIMessageManagerTest, WithoutForwardingNoComponentIsAddedAndAFirstAddLogsNothing) {
    for (const Kind& kind : Kinds()) {
        LogCapture log;
        SceneNode* w = Widget(kind.name);
        kind.add(ui, w, calls, kind.name);
        EXPECT_EQ(log.Count(), 0u) << kind.name;
        EXPECT_EQ(w->GetComponent<EventNotify>(), nullptr) << kind.name;
    }
}

TEST_F(UIMessageManagerTest, ANullWidgetOrHandlerIsRefusedWithTheFailureText) {
    SceneNode* w = Widget("Btn");
    LogCapture log;
    ui.AddPressNotify(nullptr, [](SceneNode*, bool) {});
    ui.AddPressNotify(w, nullptr);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"failed to add press  event", "failed to add press  event"}));
    ui.OnPress(w, true);  // nothing registered, nothing called
    ui.OnPress(nullptr, true);
}

TEST_F(UIMessageManagerTest, TheSameHandlerMayStandTwice) {
    SceneNode* w = Widget("Btn");
    int clicks = 0;
    // One stored object is passed twice, so a router that dropped duplicates would count one click
    // here instead of two.
    const UIMessageManager::UIMsgClickNotify handler = [&clicks](SceneNode*) { ++clicks; };
    ui.AddClickNotify(w, handler);
    ui.AddClickNotify(w, handler);
    ui.OnClick(w);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIMessageManagerTest, HandlersReceiveTheEventsArguments) {
    SceneNode* w = Widget("Field");
    std::string text;
    stage::Vector2 delta{0.0f};
    SceneNode* seen = nullptr;
    ui.AddInputNotify(w, [&](SceneNode* obj, const std::string& t) {
        seen = obj;
        text = t;
    });
    ui.AddDragBeginNotify(w, [&](SceneNode*, const stage::Vector2& d) { delta = d; });
    ui.OnInput(w, "abc");
    ui.OnDragBegin(w, {3.0f, -4.0f});
    EXPECT_EQ(seen, w);
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(delta, stage::Vector2(3.0f, -4.0f));
}

TEST_F(UIMessageManagerTest, RemovePressNotifyLeavesTheClickHandlers) {
    SceneNode* w = Widget("Btn");
    ui.AddClickNotify(w, [this](SceneNode*) { calls.push_back("click"); });
    ui.AddPressNotify(w, [this](SceneNode*, bool) { calls.push_back("press1"); });
    ui.AddPressNotify(w, [this](SceneNode*, bool) { calls.push_back("press2"); });
    // Takes the widget, not a handler, so press1 and press2 go together while the click list is
    // left alone.
    ui.RemovePressNotify(w);
    ui.RemovePressNotify(w);  // none left: nothing happens
    ui.OnPress(w, true);
    ui.OnClick(w);
    EXPECT_EQ(calls, (Calls{"click"}));
}

TEST_F(UIMessageManagerTest, ADropIsRoutedByItsTarget) {
    SceneNode* dragged = Widget("Item");
    SceneNode* slot = Widget("Slot");
    SceneNode* other = Widget("Other");
    ui.AddDragEndNotify(dragged, [this](SceneNode*, SceneNode*) { calls.push_back("dragged's"); });
    ui.AddDragEndNotify(slot, [this, dragged, slot](SceneNode* a, SceneNode* b) {
        EXPECT_EQ(a, dragged);
        EXPECT_EQ(b, slot);
        calls.push_back("slot's");
    });
    // The dragged widget has a drag-end handler of its own, but the lookup goes by the second
    // argument, and other has none, so nothing runs.
    ui.OnDropEnd(dragged, other);
    EXPECT_TRUE(calls.empty());
    ui.OnDropEnd(dragged, slot);
    EXPECT_EQ(calls, (Calls{"slot's"}));
}

TEST_F(UIMessageManagerTest, SimulatedEventsReachTheirHandlersUnderSixWordsOnly) {
    SceneNode* button = Widget("Button");
    SceneNode* target = Widget("Target");
    ui.AddClickNotify(button, [this](SceneNode*) { calls.push_back("click"); });
    // True and false give different words, so the expected "press" also shows that the flag passed
    // to the simulation reaches the handler.
    ui.AddPressNotify(button, [this](SceneNode*, bool down) { calls.push_back(down ? "press" : "release"); });
    ui.AddHoverNotify(button, [this](SceneNode*, bool over) { calls.push_back(over ? "hover" : "leave"); });
    ui.AddDragBeginNotify(button, [this](SceneNode*, const stage::Vector2& d) {
        calls.push_back("drag " + std::to_string(d.x) + " " + std::to_string(d.y));
    });
    ui.AddDragEndNotify(target, [this, button](SceneNode* dragged, SceneNode*) {
        calls.push_back(dragged == button ? "drop on target" : "drop of another");
    });
    for (const char* word : {"Click", "click", "Press", "press", "Hover", "hover", "CLICK", "Drag", ""}) {
        // Words match in lower case or with a capital first letter: the six spellings of click,
        // press and hover give one entry each, while CLICK and Drag give none.
        ui.SimulationButtonEventFromGameObject(button, word, true);
    }
    for (const char* word : {"Drag", "drag", "Drop", "drop", "DROP", "Click"}) {
        // This entry point answers to drag and drop: DROP and Click add nothing. The drag goes to
        // the button's handlers, the drop to the target's.
        ui.SimulationButtonDragEventFromGameObject(button, target, word);
    }
    // A simulated drag carries no movement. The text is built as the handler builds it, giving
    // "drag 0.000000 0.000000".
    const std::string zero = "drag " + std::to_string(0.0f) + " " + std::to_string(0.0f);
    EXPECT_EQ(calls, (Calls{"click", "click", "press", "press", "hover", "hover", zero, zero, "drop on target",
                            "drop on target"}));
}

TEST_F(UIMessageManagerTest, TheGlobalSwitchMutesEveryKind) {
    std::vector<SceneNode*> widgets;
    for (const Kind& kind : Kinds()) {
        widgets.push_back(Widget(kind.name));
        kind.add(ui, widgets.back(), calls, kind.name);
    }
    SceneNode* tipped = Widget("Tipped");
    ui.AddHoverTipsNotify(tipped, [this](SceneNode*, bool) { calls.push_back("tips"); });
    ui.OnHover(tipped, true);
    calls.clear();
    CVexaGlobalCfg::bHeadoffUIKit = true;
    const std::vector<Kind> kinds = Kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i].raise(ui, widgets[i]);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ui.LastObj(), tipped) << "a muted press sends no hover-out";
    CVexaGlobalCfg::bHeadoffUIKit = false;
    // With twelve rows the list gets 13 entries. The hovertips row makes its own widget the last
    // hovered one in place of tipped, and the press row that follows sends it a hover-out, so
    // "hovertips" is recorded twice.
    for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i].raise(ui, widgets[i]);
    EXPECT_EQ(calls.size(), kinds.size() + 1) << "the press also closes the tip";
}

TEST_F(UIMessageManagerTest, HoverHandlersWinOverHoverTipsAndLeaveTheLastObject) {
    SceneNode* first = Widget("TipsOnly");
    SceneNode* both = Widget("Both");
    ui.AddHoverTipsNotify(first, [this](SceneNode*, bool) { calls.push_back("first tips"); });
    ui.AddHoverNotify(both, [this](SceneNode*, bool over) { calls.push_back(over ? "hover in" : "hover out"); });
    ui.AddHoverTipsNotify(both, [this](SceneNode*, bool) { calls.push_back("both tips"); });
    ui.OnHover(first, true);
    // A widget with hover handlers takes the event there: its tips handler stays silent and the
    // last hovered widget is still first.
    ui.OnHover(both, true);
    EXPECT_EQ(calls, (Calls{"first tips", "hover in"}));
    EXPECT_EQ(ui.LastObj(), first);
    SceneNode* plain = Widget("Plain");
    ui.OnHover(plain, true);
    EXPECT_EQ(ui.LastObj(), plain) << "a widget without hover handlers is remembered, tips or not";
}

TEST_F(UIMessageManagerTest, AnyPressFirstSendsHoverOutToTheLastHoveredWidget) {
    SceneNode* tipped = Widget("Tipped");
    SceneNode* button = Widget("Button");
    SceneNode* bare = Widget("Bare");
    ui.AddHoverTipsNotify(tipped, [this](SceneNode* w, bool over) {
        calls.push_back(w->Name() + (over ? " in" : " out"));
    });
    ui.AddPressNotify(button, [this](SceneNode*, bool down) { calls.push_back(down ? "down" : "up"); });
    ui.OnHover(tipped, true);
    ui.OnPress(button, true);
    EXPECT_EQ(calls, (Calls{"Tipped in", "Tipped out", "down"}));
    EXPECT_EQ(ui.LastObj(), nullptr);
    // A release does it too, also on a widget without press handlers.
    ui.OnHover(tipped, true);
    ui.OnPress(bare, false);
    EXPECT_EQ(calls.back(), "Tipped out");
    EXPECT_EQ(ui.LastObj(), nullptr);
    // A destroyed last widget is skipped.
    ui.OnHover(tipped, true);
    // tipped is still the last hovered widget at this point. If the press called its handler
    // regardless, that handler would read the name of a destroyed node.
    stage::World::GetInstance().DestroyImmediate(tipped);
    calls.clear();
    ui.OnPress(button, false);
    EXPECT_EQ(calls, (Calls{"up"}));
}

TEST_F(UIMessageManagerTest, AHandlerMayChangeItsOwnListDuringTheDispatch) {
    SceneNode* w = Widget("Btn");
    ui.AddClickNotify(w, [this](SceneNode* obj) {
        calls.push_back("adds");
        UIMessageManager::GetInstance().AddClickNotify(obj, [this](SceneNode*) { calls.push_back("added"); });
    });
    ui.AddClickNotify(w, [this](SceneNode* obj) {
        calls.push_back("removes");
        // Clears the whole list, the entry added a moment before included, which is why the second
        // click finds nothing at all. The third handler still gets its turn in the first click.
        UIMessageManager::GetInstance().RemoveClickNotify(obj);
    });
    ui.AddClickNotify(w, [this](SceneNode*) { calls.push_back("third"); });
    ui.OnClick(w);
    EXPECT_EQ(calls, (Calls{"adds", "removes", "third"})) << "the walk sees the list as the event found it";
    calls.clear();
    ui.OnClick(w);
    EXPECT_TRUE(calls.empty()) << "the removal holds afterwards";
}

TEST_F(UIMessageManagerTest, ANewWidgetNeverGetsTheHandlersOfADestroyedOne) {
    SceneNode* old = Widget("Btn");
    ui.AddClickNotify(old, [this](SceneNode*) { calls.push_back("old"); });
    stage::World::GetInstance().DestroyImmediate(old);
    // Same name as the destroyed widget, and its memory may be reused too, so neither the name nor
    // the address is enough to tell the two apart.
    SceneNode* fresh = Widget("Btn");
    ui.OnClick(fresh);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
