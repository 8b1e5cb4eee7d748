// The screen-controller base: the show step (scale, open-screen list, guide,
// opening animation), the press sounds, the missing root, the main UI's
// activation, the sub-window hook and the GetInstance cache.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "LogicTestSupport.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/UI/EventNotify.h"
#include "tests/Tervalo/Logic/SoundPlaysSupport.h"

namespace {

using logictest::LogicFixture;
using logictest::PythonText;
using stage::LogCapture;
using stage::LogLevel;

// The second base supplies the cached GetInstance that the registry tests below exercise.
class ShopLogic : public Logic, public LogicInstance<ShopLogic, eUI_Shop> {
public:
    ShopLogic() : Logic(eUI_Shop) {}
};

// Has no GetInstance of its own; the base finds the guide through the registry under eUI_Guide.
class GuideLogic : public Logic {
public:
    GuideLogic() : Logic(eUI_Guide) {}
};

class LogicTest : public LogicFixture {
protected:
    // Puts the node under the path where InitLogic looks for it, so the name given here must match
    // the one given to InitLogic.
    stage::SceneNode* Root(const std::string& name) { return fx.MakeNode("ui_game_main/Module/" + name); }
    // Compares addresses, so another controller with the same screen number would not count.
    bool Open(const Logic& l) const {
        for (const Logic* o : GameUIManager::GetInstance().ActiveUIs()) {
            if (o == &l) return true;
        }
        return false;
    }
};

TEST_F(LogicTest, ShowingRestoresAZeroScaleOnlyAndKeepsTheOpenScreenList) {
    stage::SceneNode* root = Root("Shop");
    ShopLogic shop;
    shop.InitLogic("Shop");
    ASSERT_EQ(shop.GetRootObj(), root);
    // A zero scale would leave the screen invisible even when active, so showing puts it back to
    // one.
    root->GetPlacement().SetLocalScale(stage::Vector3(0.0f));
    shop.SetVisible(true);
    EXPECT_EQ(root->GetPlacement().LocalScale(), stage::Vector3(1.0f));
    EXPECT_TRUE(shop.IsShow());
    EXPECT_TRUE(Open(shop));
    // Any other scale is somebody's setting and must survive: 0.5 is still 0.5 after a hide and a
    // show.
    root->GetPlacement().SetLocalScale(stage::Vector3(0.5f, 0.5f, 1.0f));
    shop.SetVisible(false);
    EXPECT_FALSE(shop.IsShow());
    EXPECT_FALSE(Open(shop));
    shop.SetVisible(true);
    EXPECT_EQ(root->GetPlacement().LocalScale(), stage::Vector3(0.5f, 0.5f, 1.0f));
}

TEST_F(LogicTest, TheOpeningAnimationPlaysOnlyAfterTheSetUp) {
    stage::SceneNode* root = Root("Shop");
    auto* anim = root->AddComponent<stage::WidgetAnimation>();
    stage::WidgetAnimation::Clip open;
    open.name = "Open";
    open.length = 0.5f;
    anim->AddClip(open);
    // Starts disabled, so finding it enabled later proves that the show step switched it on.
    anim->SetEnabled(false);
    auto* trigger = root->AddComponent<stage::PlayAnimationTrigger>();
    trigger->SetTarget(anim);
    trigger->clipName = "Open";
    // Manual keeps the trigger from firing when the root is activated; any playback then comes
    // from the controller.
    trigger->trigger = stage::PlayAnimationTrigger::Trigger::Manual;
    ShopLogic shop;
    shop.InitLogic("Shop");
    shop.SetVisible(false);
    shop.SetVisible(true);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(anim->Enabled());
    EXPECT_FALSE(anim->IsPlaying("Open")) << "before the set-up the root is only activated";

    // The same hide and show is repeated with only this flag changed, so the difference in the
    // animation is due to the flag.
    AllUIDefines::SetHubInited(true);
    shop.SetVisible(false);
    EXPECT_FALSE(root->ActiveSelf());
    shop.SetVisible(true);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(anim->Enabled());
    EXPECT_TRUE(anim->IsPlaying("Open"));
}

TEST_F(LogicTest, TheGuideReDecidesExceptOnItsOwnScreen) {
    Root("Shop");
    Root("Guide");
    ShopLogic shop;
    GuideLogic guide;
    shop.InitLogic("Shop");
    guide.InitLogic("Guide");
    // With no guide in the registry a show asks for no redraw, so the count starts from zero.
    shop.SetVisible(true);
    EXPECT_EQ(host->guideUpdates, 0) << "no guide yet";
    // From here on each show and each hide of the shop counts once, which makes 2. The guide's own
    // show and hide add nothing, or showing it would call for its own redraw.
    host->registry[eUI_Guide] = &guide;
    shop.SetVisible(true);
    shop.SetVisible(false);
    EXPECT_EQ(host->guideUpdates, 2);
    guide.SetVisible(true);
    guide.SetVisible(false);
    EXPECT_EQ(host->guideUpdates, 2);
}

// The slots are called through member pointers on a controller without a root, so a press sound
// needs no view.
TEST_F(LogicTest, EachPressDownPlaysItsSlotsSoundAndReleasesPlayNothing) {
    // Lists each sound row that the slots below may play.
    soundplays::Plays plays({6, 7, 8, 9, 10, 12});
    ShopLogic shop;
    struct Slot {
        void (Logic::*press)(stage::SceneNode*, bool);
        std::int32_t sound;  // 0: none
    };
    // The open-window slot is listed with 0 to pin down that it stays silent even on a press.
    const Slot slots[] = {{&Logic::OnBtnPress, 7},           {&Logic::OnBtnCloseWindowPress, 6},
                          {&Logic::OnBtnPress_BuyItem, 9},   {&Logic::OnBtnPress_SellItem, 8},
                          {&Logic::OnBtnPress_SelectHero, 10}, {&Logic::OnBtnPress_ChickMapIcon, 12},
                          {&Logic::OnBtnOpenWindowPress, 0}};
    for (const Slot& s : slots) {
        // Cleared for each slot so that a sound is charged to the slot that played it. The release
        // comes first and must leave the list empty; the press then adds exactly one row.
        plays.Clear();
        (shop.*s.press)(nullptr, false);
        EXPECT_TRUE(plays.Rows().empty());
        (shop.*s.press)(nullptr, true);
        if (s.sound == 0) {
            EXPECT_TRUE(plays.Rows().empty());
        } else {
            EXPECT_EQ(plays.Rows(), std::vector<std::int32_t>{s.sound});
        }
    }
}


// All three log switches are off, so a message that still arrives went straight to the engine's
// log.
TEST_F(LogicTest, AMissingRootGoesToTheEngineLogWithEverySwitchOff) {
    DebugCustom::EnableLog = false;
    DebugCustom::EnableLogWarn = false;
    DebugCustom::EnableLogError = false;
    LogCapture capture(false);
    ShopLogic shop;
    shop.InitLogic("Shop");
    const std::string expected = PythonText(
        "import sys; sys.stdout.buffer.write('Did not find the root of the UI\\\\uff1aShop != eUI_Shop'.encode())");
    // PythonText returns an empty string when the command cannot run; stop here instead of
    // comparing with nothing.
    ASSERT_FALSE(expected.empty());
    // The colon's three UTF-8 bytes, checked to show that the escape was decoded and not passed
    // through as text.
    EXPECT_NE(expected.find("\xEF\xBC\x9A"), std::string::npos);
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{expected}));
    EXPECT_FALSE(shop.IsShow());
    // Without a root a show must not enter the controller in the open-screen list either.
    shop.SetVisible(true);
    EXPECT_TRUE(GameUIManager::GetInstance().ActiveUIs().empty());
}

TEST_F(LogicTest, InitLogicActivatesAnInactiveMainUIAndItStaysActive) {
    stage::SceneNode* main = fx.MakeNode("ui_game_main");
    Root("Shop");
    main->SetActive(false);
    // The main UI must be known before InitLogic runs, since that is the step which activates it.
    GameData::GetInstance().SetGameMainUI(main);
    ShopLogic shop;
    shop.InitLogic("Shop");
    EXPECT_TRUE(main->ActiveSelf());
    EXPECT_NE(shop.GetRootObj(), nullptr) << "found beneath it";
}

TEST_F(LogicTest, TheSubWindowHookOnlyLogsAndTheBaseSlotsKeepTheirAnswers) {
    LogCapture capture(false);
    ShopLogic shop;
    shop.ColseSubWidget();
    // The hook must be overridden by screens with sub-windows; the base only reports the call as
    // an error.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "有子窗口必须继承这个方法"));
    EXPECT_FALSE(shop.LoadedAllGameObject() || shop.IsStatic() || shop.IsBackGround() || shop.IsHaveSub());
    EXPECT_TRUE(shop.IsTweenAlpha());
    EXPECT_EQ(shop.GetLogicType(), eUI_Shop);
}

TEST_F(LogicTest, AnEarlyGetInstanceAnswersEmptyAndAsksAgain) {
    // The registry is changed behind the caches' back: what GetInstance
    // answers then shows what it kept.
    AllUIDefines& screens = host->registry.Screens();
    EXPECT_EQ(ShopLogic::GetInstance(), nullptr);
    ShopLogic shop;
    // Lends through the inner registry because assigning to host->registry would reset the caches
    // and hide what GetInstance had kept.
    screens.Lend(eUI_Shop, &shop);
    EXPECT_EQ(ShopLogic::GetInstance(), &shop) << "the empty answer was not kept";
    screens.TakeBack(eUI_Shop);
    // The controller is gone from the registry, so this answer can only come from the cache.
    // Whoever takes a screen back must therefore reset the caches, as the next step does.
    EXPECT_EQ(ShopLogic::GetInstance(), &shop) << "cached once found";
    LogicInstanceCaches::ResetCaches();
    EXPECT_EQ(ShopLogic::GetInstance(), nullptr);
}

TEST_F(LogicTest, ButtonsGetTheForwarderTheirClickAndTheirPressSlot) {
    stage::SceneNode* root = Root("Shop");
    stage::SceneNode* buy = fx.MakeNode("ui_game_main/Module/Shop/Button_Buy");
    stage::SceneNode* close = fx.MakeNode("ui_game_main/Module/Shop/Button_Close");
    ShopLogic shop;
    shop.InitLogic("Shop");
    ASSERT_EQ(shop.GetRootObj(), root);
    soundplays::Plays plays({6, 7});
    std::vector<std::string> clicks;
    // The three rows cover a button with the default press slot, a missing node, whose handler
    // must never run, and a button with its own slot.
    shop.RegisterButtons({{buy, [&](stage::SceneNode* n) { clicks.push_back(n->Name()); }},
                          {nullptr, [&](stage::SceneNode*) { clicks.push_back("none"); }},
                          {close, [&](stage::SceneNode* n) { clicks.push_back(n->Name()); },
                           Logic::PressSlot::OnBtnCloseWindowPress}});
    EXPECT_NE(buy->GetComponent<EventNotify>(), nullptr);
    EXPECT_TRUE(fx.Router().SimulateClick("ui_game_main/Module/Shop/Button_Buy"));
    EXPECT_TRUE(fx.Router().SimulateClick("ui_game_main/Module/Shop/Button_Close"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button_Buy", "Button_Close"}));
    // Row 7 comes from the default slot of the buy button, row 6 from the slot named for the close
    // button, in click order.
    EXPECT_EQ(plays.Rows(), (std::vector<std::int32_t>{7, 6}));
    // Registering a second time, even without a handler, reuses the component already on the node.
    Logic::RegisterEventClick(buy, nullptr);
    EXPECT_EQ(buy->GetComponents<EventNotify>().size(), 1u) << "at most one forwarder";
}

}  // namespace
