// The screen registry: its names and controllers, the lookups, the swap of
// two screens, the start hidden, a repeated registration, the lookups made
// while it registers, a missing root and the frame pass's visits.

#include "Tervalo/UI/AllUIDefines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LogicTestSupport.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Skills/CustomSkillLogic.h"
#include "Tervalo/UI/BullLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/Registry/AllUIRegistration.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Items/TuJianData.h"
#include "Tervalo/UI/WaitingLogic.h"
#include "Tervalo/UI/WaitingVPLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

using logictest::LogicFixture;

class AllUIDefinesTest : public LogicFixture {
protected:
    // Every registered screen's root, shown, beneath the main UI; `skip`
    // gets none.
    void MakeRoots(eAllUIs skip = eUI_None) {
        main = fx.MakeNode("ui_game_main");
        for (const AllUIRegistration& row : AllUIRegistrations()) {
            if (row.number != skip) fx.MakeNode(std::string("ui_game_main/Module/") + row.root);
        }
    }
    stage::SceneNode* main = nullptr;
};

TEST_F(AllUIDefinesTest, AHundredScreensEachUnderItsOwnNumberAndAllHidden) {
    MakeRoots();
    AllUIDefines registry;
    EXPECT_EQ(registry.NameCount(), 100u);
    EXPECT_EQ(registry.LogicCount(), 100u);
    for (int n = 0; n <= eUI_SelectServer; ++n) {
        const eAllUIs number = static_cast<eAllUIs>(n);
        Logic* logic = registry.GetLogic(number);
        const bool none = n == eUI_None || n == eUI_SideBarReward;
        EXPECT_EQ(logic == nullptr, none) << n;
        EXPECT_EQ(registry.GetName(number).empty(), none) << n;
        if (logic == nullptr) continue;
        EXPECT_EQ(logic->GetLogicType(), number);
        EXPECT_EQ(logic->GetRootName(), registry.GetName(number));
        ASSERT_NE(logic->GetRootObj(), nullptr) << n;
        // The tips screen refuses a hide, so tips play across screen changes.
        EXPECT_EQ(logic->IsShow(), n == eUI_MessageTips) << n;
    }
    EXPECT_TRUE(GameUIManager::GetInstance().ActiveUIs().empty());
    EXPECT_EQ(registry.GetName(eUI_SideBarReward), "");
    EXPECT_EQ(registry.GetName(eUI_Waiting), "Waiting");
}

TEST_F(AllUIDefinesTest, RootNamesAreFoundCaseSensitively) {
    stage::LogCapture quiet(false);  // no roots
    AllUIDefines registry;
    EXPECT_EQ(registry.GetType("Waiting"), eUI_Waiting);
    EXPECT_EQ(registry.GetType("SelectServer"), eUI_SelectServer);
    EXPECT_EQ(registry.GetType("waiting"), eUI_None);
    EXPECT_EQ(registry.GetType(""), eUI_None);
    EXPECT_EQ(registry.GetType("CreateGift"), eUI_CreateGift);
}

TEST_F(AllUIDefinesTest, ChangeToNeedsBothControllers) {
    MakeRoots();
    AllUIDefines registry;
    Logic* waiting = registry.GetLogic(eUI_Waiting);
    waiting->SetVisible(true);
    EXPECT_FALSE(registry.ChangeTo(eUI_Waiting, eUI_SideBarReward));
    EXPECT_TRUE(waiting->IsShow()) << "nothing changed";
    EXPECT_TRUE(registry.ChangeTo(eUI_Waiting, eUI_CreateGift));
    EXPECT_FALSE(waiting->IsShow());
    EXPECT_TRUE(registry.GetLogic(eUI_CreateGift)->IsShow()) << "the creation gift opens";
    EXPECT_FALSE(registry.ChangeTo(eUI_None, eUI_Waiting));
    EXPECT_TRUE(registry.ChangeTo(eUI_Login, eUI_Login));
    EXPECT_TRUE(registry.GetLogic(eUI_Login)->IsShow()) << "hidden, then shown again";
    EXPECT_TRUE(registry.ChangeTo(eUI_Login, eUI_Create));
    EXPECT_FALSE(registry.GetLogic(eUI_Login)->IsShow());
    EXPECT_TRUE(registry.GetLogic(eUI_Create)->IsShow());
}

TEST_F(AllUIDefinesTest, ASecondRegistrationCreatesNothingAndHidesAgain) {
    MakeRoots();
    AllUIDefines registry;
    Logic* shop = registry.GetLogic(eUI_Shop);
    shop->SetVisible(true);
    registry.RegisterAllLogics();
    EXPECT_EQ(registry.LogicCount(), 100u);
    EXPECT_EQ(registry.GetLogic(eUI_Shop), shop);
    EXPECT_FALSE(shop->IsShow());
}

TEST_F(AllUIDefinesTest, AMissingRootIsLoggedAndItsControllerRegisteredAllTheSame) {
    MakeRoots(eUI_Shop);
    stage::LogCapture capture(false);
    AllUIDefines registry;
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "Did not find the root of the UI"));
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 1u);
    Logic* shop = registry.GetLogic(eUI_Shop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetRootObj(), nullptr);
    shop->SetVisible(true);
    EXPECT_FALSE(shop->IsShow());
}

// A main UI that asks for a controller while the first InitLogic activates it.
class AskDuringRegistration : public stage::NodeComponent {
public:
    void OnEnabled() override {
        if (asking) seen = ShopLogic::GetInstance();
    }
    static inline bool asking = false;
    static inline ShopLogic* seen = reinterpret_cast<ShopLogic*>(1);
};

TEST_F(AllUIDefinesTest, LookupsDuringRegistrationFindNothingAndCacheNothing) {
    MakeRoots();
    GameLogicManager::ResetInstance();
    main->AddComponent<AskDuringRegistration>();
    main->SetActive(false);
    GameData::GetInstance().SetGameMainUI(main);
    AskDuringRegistration::asking = true;
    GameLogicManager::GetInstance().InitAllLogicsData();
    AskDuringRegistration::asking = false;
    EXPECT_EQ(AskDuringRegistration::seen, nullptr) << "asked while registering";
    ShopLogic* shop = ShopLogic::GetInstance();
    EXPECT_NE(shop, nullptr) << "the empty answer was not kept";
    EXPECT_EQ(shop, GameLogicManager::GetInstance().FindLogicModule(eUI_Shop));
    EXPECT_EQ(WaitingLogic::GetInstance(), GameLogicManager::GetInstance().FindLogicModule(eUI_Waiting));
    GameLogicManager::ResetInstance();
}

// A screen whose UpdateUI works only while it is shown is visited from the
// call that shows it to the first pass that finds it hidden, and one that
// waits on a flag is in it while the flag is set.
TEST_F(AllUIDefinesTest, TheFramePassVisitsAScreenOnlyWhileItHasWork) {
    MakeRoots();
    std::int64_t nowMs = 1000000;
    UnManagedHelper::SetLocalTicksSource([&nowMs] { return nowMs * 10000; });
    AllUIDefines registry;
    auto* pay = static_cast<WaitingVPLogic*>(registry.GetLogic(eUI_WaitingVP));
    auto* probe = static_cast<MainProbeLogic*>(registry.GetLogic(eUI_MainProbe));
    Logic* tips = registry.GetLogic(eUI_MessageTips);
    registry.Update(0.0f, 0.0f);
    EXPECT_FALSE(pay->HasFrameWork()) << "hidden: out of the pass";
    EXPECT_FALSE(probe->HasFrameWork()) << "no return to wait for";
    EXPECT_FALSE(tips->HasFrameWork()) << "no tip queued or floating";

    pay->ShowWaitInfo(true, "paying");
    probe->SetWaitReturnCity(true);
    EXPECT_TRUE(pay->HasFrameWork()) << "shown: back in the pass at once";
    EXPECT_TRUE(probe->HasFrameWork());
    registry.Update(0.0f, 0.0f);
    EXPECT_TRUE(pay->HasFrameWork());
    EXPECT_TRUE(probe->IsWaitReturnCity());
    // The pass does the woken screen's work: the time-out hides the overlay.
    nowMs += WaitingVPLogic::kTimeOutMs + 1;
    registry.Update(0.0f, 0.0f);
    EXPECT_FALSE(pay->IsShow());
    registry.Update(0.0f, 0.0f);
    EXPECT_FALSE(pay->HasFrameWork()) << "the pass after it was hidden let it go";

    probe->SetWaitReturnCity(false);
    registry.Update(0.0f, 0.0f);
    EXPECT_FALSE(probe->HasFrameWork());
    UnManagedHelper::SetLocalTicksSource(nullptr);
}

// The codex redraws when its data asks, shown or not: hidden, it is in the
// pass only while a redraw waits.
TEST_F(AllUIDefinesTest, TheCodexIsInTheFramePassWhileARedrawWaits) {
    MakeRoots();
    AllUIDefines registry;
    AllUIDefines::SetCurrent(&registry);
    Logic* codex = registry.GetLogic(eUI_TuJian);
    registry.Update(0.0f, 0.0f);
    EXPECT_FALSE(codex->HasFrameWork());
    TuJianData::GetInstance().IsNeedRefresh(true);
    EXPECT_TRUE(codex->HasFrameWork());
    registry.Update(0.0f, 0.0f);
    EXPECT_FALSE(TuJianData::GetInstance().IsNeedRefresh()) << "redrawn though hidden";
    registry.Update(0.0f, 0.0f);
    EXPECT_FALSE(codex->HasFrameWork());
}

// The screens that poll a flag, a countdown or the game state are out of
// the pass in an idle game, each back in with the change it waits for: the
// writer's call or, for those waiting on the state or the map, the next
// pass (whose work then runs: the HUD stays in while its new map waits for
// the buttons' panel).
TEST_F(AllUIDefinesTest, IdleScreensLeaveThePassAndTheirChangeBringsThemBack) {
    MakeRoots();
    AllUIDefines registry;
    AllUIDefines::SetCurrent(&registry);
    struct Case {
        eAllUIs screen;
        std::function<void(AllUIDefines&)> wake;
    };
    const Case cases[] = {
        {eUI_Bull, [](AllUIDefines& r) { static_cast<BullLogic*>(r.GetLogic(eUI_Bull))->SetBull("news"); }},
        {eUI_MessageTips,
         [](AllUIDefines& r) { static_cast<MessageTipsLogic*>(r.GetLogic(eUI_MessageTips))->ShowTips("tip"); }},
        {eUI_DoneBattle,
         [](AllUIDefines& r) { static_cast<DoneBattleLogic*>(r.GetLogic(eUI_DoneBattle))->WaitServerResult(true); }},
        {eUI_CustomSkill,
         [](AllUIDefines& r) { static_cast<CustomSkillLogic*>(r.GetLogic(eUI_CustomSkill))->ShowSkillReName(7); }},
        {eUI_Guide, [](AllUIDefines& r) { static_cast<GuideLogic*>(r.GetLogic(eUI_Guide))->SetShowTime(3); }},
        {eUI_MainBattle, [](AllUIDefines& r) {
             GameState::GetInstance().SetGameState(GameState::eFight);
             r.Update(0.0f, 0.0f);
         }},
        {eUI_GameMain, [](AllUIDefines& r) {
             GameState::GetInstance().SetCurMapID(5);
             r.Update(0.0f, 0.0f);
         }},
    };
    registry.Update(0.0f, 0.0f);
    for (const Case& c : cases) {
        Logic* screen = registry.GetLogic(c.screen);
        ASSERT_NE(screen, nullptr) << AllUIsName(c.screen);
        EXPECT_FALSE(screen->HasFrameWork()) << AllUIsName(c.screen) << ": idle";
    }
    for (const Case& c : cases) {
        c.wake(registry);
        EXPECT_TRUE(registry.GetLogic(c.screen)->HasFrameWork()) << AllUIsName(c.screen) << ": woken";
    }
    // A screen that no longer waits for the state is not woken by it again.
    registry.Update(0.0f, 0.0f);
    Logic* bull = registry.GetLogic(eUI_Bull);
    EXPECT_TRUE(bull->HasFrameWork()) << "the bulletin waits for the main role";
    static_cast<BullLogic*>(bull)->SetBull("");
    static_cast<BullLogic*>(bull)->ShowBull();
    registry.Update(0.0f, 0.0f);
    EXPECT_FALSE(bull->HasFrameWork());
    GameState::GetInstance().SetGameState(GameState::eGame);
    registry.Update(0.0f, 0.0f);
    EXPECT_FALSE(bull->HasFrameWork());
}

// The shown login screen rests between its buttons' re-enables: the pass
// brings it back on the very frame the re-enable fires (the screen's own
// float test, made by the pass), and a hide the frame after, which lets it
// go as a visit each frame would have.
TEST_F(AllUIDefinesTest, TheShownLoginScreenRestsUntilTheFrameItsButtonsComeBack) {
    MakeRoots();
    stage::FrameClock::ResetInstance();
    AllUIDefines registry;
    AllUIDefines::SetCurrent(&registry);
    auto* login = static_cast<LoginLogic*>(registry.GetLogic(eUI_Login));
    ASSERT_NE(login, nullptr);
    stage::SceneNode* root = login->GetRootObj();
    ASSERT_NE(root, nullptr);
    stage::SceneNode* enterNode = fx.MakeNode(root->Path() + "/Button_Enter");
    enterNode->SetTag("UI/Login");
    auto* enter = enterNode->AddComponent<stage::PushButton>();
    // Shown first: the root is found among the active nodes.
    login->Logic::SetVisible(true);
    for (const AllUIRegistration& row : AllUIRegistrations()) {
        if (row.number == eUI_Login) login->InitLogic(row.root);
    }

    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    float last = clock.UnscaledTime();
    registry.Update(0.0f, 0.0f);
    EXPECT_FALSE(login->HasFrameWork()) << "shown and idle: resting";
    // Every fire over 12 s falls on the frame the screen's test picks.
    for (int fires = 0; fires < 2;) {
        enter->SetEnabledState(false);
        clock.Advance(0.1);
        const bool due = clock.UnscaledTime() - last > LoginLogic::kClickReenable;
        registry.Update(0.0f, 0.1f);
        ASSERT_EQ(enter->IsEnabledState(), due) << "at " << clock.UnscaledTime();
        EXPECT_FALSE(login->HasFrameWork()) << "resting again";
        if (due) {
            last = clock.UnscaledTime();
            ++fires;
        }
    }
    // Hidden while it rests: the next pass sees it and lets it go for good.
    enter->SetEnabledState(false);
    root->SetActive(false);
    clock.Advance(0.1);
    registry.Update(0.0f, 0.1f);
    EXPECT_FALSE(login->HasFrameWork());
    for (int i = 0; i < 60; ++i) {
        clock.Advance(0.1);
        registry.Update(0.0f, 0.1f);
    }
    EXPECT_FALSE(enter->IsEnabledState()) << "hidden and not held: no re-enable";
    // Shown again: back the same pass, and the re-enable long due fires.
    login->Logic::SetVisible(true);
    EXPECT_TRUE(login->HasFrameWork());
    registry.Update(0.0f, 0.1f);
    EXPECT_TRUE(enter->IsEnabledState());
    stage::FrameClock::ResetInstance();
}

}  // namespace
