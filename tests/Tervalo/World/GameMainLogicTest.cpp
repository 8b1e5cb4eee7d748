// The main town HUD on its shipped document: the set-up and its binding
// order, showing and hiding by screen switch and game state, the portrait,
// the safe-area layout, every click, the buttons' visibility, the red dots,
// the battle animation, the water gauge and request, the day clock, the
// tracker, the buff icons and the level-gift countdown.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/LogSink.h"
#include "Stage/runtime/DateTime.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScaleTween.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Stage/ui/WrapContent.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/MainRole/CMainRoleStatus.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqCartData.h"
#include "Tervalo/Messages/Msg_C_S_ReqGetWater.h"
#include "Tervalo/Messages/Msg_S_C_AckAdsDaysReward.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/RoleRecordNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Records/S_LevelGiftInfo.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Utilites/Defines/CommonDefine.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Tervalo/PlayerData/CQuestInfo.h"
#include "Tervalo/PlayerData/CTaskInfo.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/Tourn/TournamentLogic.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/UI/Btn_buffCtrl.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/Skin.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/WorldSkin.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/GameRandEventMgr.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/Shops/CardLogic.h"
#include "Tervalo/Shops/LevelRewardLogic.h"
#include "Tervalo/Shops/ShopLogic.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Items/TuJianData.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/QuestInfoCtrl.h"
#include "Tervalo/Town/CTreasureHouseData.h"
#include "TervaloUtil/Tables/CAchievementTable.h"
#include "TervaloUtil/Tables/CAchievementTableFixture.h"
#include "TervaloUtil/Tables/CAltarBuffTable.h"
#include "TervaloUtil/Tables/CAltarBuffTableFixture.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "TervaloUtil/Tables/CBuildTableFixture.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CExp_HeroTableFixture.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "TervaloUtil/Tables/CFundTable.h"
#include "TervaloUtil/Tables/CFundTableFixture.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CTaskPoolExTable.h"
#include "TervaloUtil/Tables/CTaskPoolExTableFixture.h"
#include "TervaloUtil/Tables/CTuJianRewardTable.h"
#include "TervaloUtil/Tables/CTuJianRewardTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Tervalo/UI/ScreenProbeSupport.h"
#include "tests/Tervalo/World/ReturnToTownSupport.h"

namespace {

// Runs the HUD controller on the loaded GameMain document, with the hub's screen rows replaced by
// a host the tests fill. Probe screens write each switch into calls, and a real tips screen
// collects the messages, so a test clicks or refreshes and then compares calls, tips, queued
// requests and the state of named nodes. SetUp ends in town: game state eGame, map 1, and a level
// 20 main hero.
class GameMainLogicTest : public ::testing::Test {
protected:
    GameMainLogicTest() : fx(Options()) {}
    // Static, since it is called from the initialiser list before the fixture has any state.
    static stage::WorldFixture::Options Options() {
        stage::WorldFixture::Options o;
        o.ui = true;
        return o;
    }
    void SetUp() override {
        // Comes first, so that nothing from an earlier test is picked up by the services and the
        // hub made below.
        flowtest::ResetGameFlow();
        UIUpdate::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        // Registered before the role is created further down, so its character data can be made
        // from these blocks.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GameServices::Install();
        // The hub stands from start-up, as in the game.
        GameLogicManager::GetInstance();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        logic = std::make_shared<logictest::ScreenRows>();
        // From here on screens are looked up in this host; one that has no row in it is not found,
        // which several tests rely on.
        logictest::Install(logic);
        // Loading the document builds its view components by name, so they must be registered
        // before that.
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
        root = screendoc::LoadScreen("GameMain");
        // A failed assertion leaves SetUp at once, because everything after it works on the loaded
        // root.
        ASSERT_NE(root, nullptr);
        // Each text is a short distinct word, so a tip shows which string was used. A placeholder
        // shows its value: string 970 filled with 25 reads "level 25".
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "57"}, {"m_strInfo", "warm"}},
            {{"m_nID", "81"}, {"m_strInfo", "view {0}"}},
            {{"m_nID", "123"}, {"m_strInfo", "full"}},
            {{"m_nID", "675"}, {"m_strInfo", "closed"}},
            {{"m_nID", "896"}, {"m_strInfo", "nowater"}},
            {{"m_nID", "970"}, {"m_strInfo", "level {0}"}},
            {{"m_nID", "1000"}, {"m_strInfo", "inbuild"}},
            {{"m_nID", "1190"}, {"m_strInfo", "byroom"}},
            {{"m_nID", "971"}, {"m_strInfo", "open: {0}"}},
            {{"m_nID", "972"}, {"m_strInfo", "done: {0}"}},
        });
        // These three tables feed the portrait: row 11 names the hero, quality 2 ends at level 30,
        // and the step to level 21 needs 200 experience.
        tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "11"}, {"m_strName", "Hero"}}});
        tablefixture::Install<CQualityTable, CQualityTableFixture>({{{"m_nQuality", "2"}, {"m_nHeroMaxLv", "30"}}});
        tablefixture::Install<CExp_HeroTable, CExp_HeroTableFixture>({{{"m_nLevel", "21"}, {"m_nNeedExp", "200"}}});
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        ASSERT_NE(role, nullptr);
        // The main hero has id 1, table row 11, level 20, quality 2 and 50 experience, which makes
        // the experience bar 50 / 200 = 0.25.
        mainHero = rostertest::AddMainHero(1, 11, 20, 2, 50);
        ASSERT_NE(mainHero, nullptr);
        tips = std::make_unique<MessageTipsLogic>();
        // The registry holds a plain pointer; the fixture owns the tips screen through a unique
        // pointer.
        logic->registry[eUI_MessageTips] = tips.get();
        hudLogic.InitLogic("GameMain");
        EXPECT_FALSE(root->ActiveSelf()) << "the root waits for the game state";
        // Binding leaves the root switched off, so it is turned on by hand for tests that do not
        // go through a change of game state.
        hudLogic.SetRootVisible(true);
        logic->registry[eUI_GameMain] = &hudLogic;
        // The screens the HUD switches to, recorded with the rest.
        switched.Add(*logic, calls,
                     {eUI_WorldMap, eUI_Store, eUI_Achievement, eUI_TaskPool, eUI_CreateGift,
                      eUI_Pet, eUI_FirstCh, eUI_Cart});
        // The hero screen notes the page and the selection it opens on.
        switched.Add(*logic, calls, eUI_Hero, [] {
            // Read at the moment the screen is shown, so the record holds the page and selection
            // the click had set by then, such as "show 26 page 1 sel 0".
            const HeroData& heroes = HeroData::GetInstance();
            return "page " + std::to_string(heroes.m_eCurShowHeroDetalState) + " sel " +
                   std::to_string(heroes.SelOnlyID());
        });
        GameMain::GetInstance().SetGameState(GameMain::eGame);
        // Map 1 is the town map in these tests; the building rows that tests install refer to it.
        GameState::GetInstance().SetCurMapID(1);
    }
    void TearDown() override {
        // The role goes first, while the tables and the quest and time managers it may use are
        // still there.
        GamePlayerMgr::ResetInstance();
        CStringTable::m_instance = nullptr;
        CHeroTable::m_instance = nullptr;
        CQualityTable::m_instance = nullptr;
        CExp_HeroTable::m_instance = nullptr;
        CBuildTable::m_instance = nullptr;
        CDiamondTable::m_instance = nullptr;
        CAchievementTable::ResetStatics();
        CFundTable::ResetStatics();
        CQuestTable::ResetStatics();
        CSkillSecretTable::ResetStatics();
        CSkillTable::ResetStatics();
        CTaskPoolExTable::ResetStatics();
        CTuJianRewardTable::ResetStatics();
        CWorldMapCfgTable::ResetStatics();
        GameQuestMgr::ResetInstance();
        UIUpdate::ResetInstance();
        GameTime::ResetInstance();
        // Clears the rows and the cached lookups, which would otherwise keep pointing at screens
        // owned by this fixture.
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        UIMessageManager::SetForwarding(false);
        flowtest::ResetGameFlow();
    }

    GameMainUI& UI() { return *hudLogic.GetUI(); }
    // A reference into the role's own data: writing a quest count or a task through it changes
    // what the HUD reads next.
    OtherDataInfo& Other() { return *role->GetCharInfo().m_otherinfo; }
    // A growth-fund step of a fund without a product row (counted as
    // bought), claimed through quest 951.
    static void FundStep() {
        // Row 1 names diamond row 22, which none of these tests installs. The step is open to
        // claim while quest 951 stands at 0 and counts as claimed at -1.
        tablefixture::Install<CFundTable, CFundTableFixture>(
            {{{"m_nID", "1"}, {"m_nDiamondID", "22"}, {"m_nLevel", "1"}, {"m_nFinishQuestID", "951"}}});
    }
    // Passes null on, so an absent widget gives a null node instead of a crash inside the helper.
    stage::SceneNode* Node(const stage::NodeComponent* c) { return c ? c->Node() : nullptr; }
    // Active and Click build on this lookup. Active uses the result unchecked, so the name has to
    // exist in the document.
    stage::SceneNode* Named(const std::string& name) { return root->FindChild(name); }
    bool Active(const std::string& name) { return Named(name)->ActiveSelf(); }
    // Goes through the message manager, the way a forwarded click arrives, so the binding is
    // tested along with the handler.
    void Click(const std::string& name) { UIMessageManager::GetInstance().OnClick(Named(name)); }
    // Returns the whole queue each time; a test that wants only the newest tips calls ClearTips
    // first.
    std::vector<std::string> Tips() { return {tips->Queue().begin(), tips->Queue().end()}; }
    void ClearTips() { tips->ClearlstTipsInfo(); }
    // A red dot child, as the art gives each button.
    stage::SceneNode* Dot(stage::SceneNode* button) {
        // An existing dot is returned as it is, so repeated calls give the same node and can read
        // its state. A new one starts switched off, so a lit dot was lit by the HUD.
        if (stage::SceneNode* d = button->FindChild(UICommon::s_strAlert)) return d;
        stage::SceneNode* d = fx.GetWorld().CreateNode(UICommon::s_strAlert, button);
        d->SetActive(false);
        return d;
    }

    // The level gift the server offers, with its time left from the server
    // clock's now.
    void Offer(std::int32_t id, const std::string& icon, std::int32_t secondsLeft = 0) {
        constexpr std::int64_t kNow = 1893456000;
        // Also moves the server clock to kNow, so the time left is exactly secondsLeft when the
        // test reads it.
        CServerTime::Instance().SetServerTime_Local(CServerTime::Instance().secondToDataTime(kNow));
        S_LevelGiftInfo info;
        info.nID = id;
        info.strIcon = icon;
        info.nNeedTime = secondsLeft;
        // Without time left the start is 0 too, which makes a gift without a countdown. With 3723
        // s the gift starts at kNow and ends 3723 s later.
        info.lStartTime = secondsLeft > 0 ? kNow : 0;
        LevelRewardData::GetInstance().InitGiftData(info);
    }

    // Declared first and so destroyed last: the nodes outlive the controllers and probes that
    // point at them.
    stage::WorldFixture fx;
    std::shared_ptr<logictest::ScreenRows> logic;
    // The screens switched to, in order.
    std::vector<std::string> calls;
    logictest::ScreenProbes switched;
    // The shop screen notes the shelf it opens on.
    logictest::OwnerProbe<ShopLogic> shop{calls, [](const ShopLogic& s) { return "shelf " + std::to_string(s.CurShopType()); }};
    // The day clock's game time, kept by the main role.
    void Clock(std::int64_t t) { role->SetTime(GameTime::kRefTimeSlot, t, false); }
    std::unique_ptr<MessageTipsLogic> tips;
    stage::SceneNode* root = nullptr;
    std::shared_ptr<CMainRole> role;
    GameHeroMgr::HeroPtr mainHero;
    // Bound in SetUp by InitLogic; before that it has no widgets to return through UI().
    GameMainLogic hudLogic;
};

// The binding order is the table's, with the clock and the guide arrow
// between the water and speed buttons; each widget of the table carries the
// forwarder and reaches its handler (the click tests below).
TEST_F(GameMainLogicTest, SetUpBindsEveryWidgetOfTheTableAndHidesFourObjects) {
    std::vector<std::string> names;
    // The expected order is read from the click table itself; only its size and a few fixed places
    // are spelled out below.
    for (const auto& row : GameMainLogic::ClickTable()) names.push_back(row.name);
    ASSERT_EQ(names.size(), 33u);
    EXPECT_EQ(names.front(), "Button_Hide");
    EXPECT_EQ(names[18], "Button_Water");
    EXPECT_EQ(names[19], "Button_speed");
    EXPECT_EQ(names.back(), "Button_DYHelp");
    // The forwarder is the component that turns a press into a click, so a widget without it would
    // never reach its handler.
    for (const std::string& n : names) EXPECT_NE(Named(n)->GetComponent<EventNotify>(), nullptr) << n;
    for (const char* hidden : {"Button_LevelReward", "Button_DYHelp", "GuildArrow", "WaterInfo"})
        EXPECT_FALSE(Active(hidden)) << hidden;
    EXPECT_NE(hudLogic.GetClockLabel(0), nullptr);
    // The index counts from 0, so 11 is the twelfth label. Index 12 is past the end and gives
    // null.
    EXPECT_EQ(hudLogic.GetClockLabel(11), UI().GetLabel_Clock12Object());
    EXPECT_EQ(hudLogic.GetClockLabel(12), nullptr);
}

TEST_F(GameMainLogicTest, TheScreenRegistryMakesThisController) {
    stage::LogCapture quiet;  // the other screens find no roots here
    AllUIDefines registry;
    EXPECT_NE(dynamic_cast<GameMainLogic*>(registry.GetLogic(eUI_GameMain)), nullptr);
}

TEST_F(GameMainLogicTest, AScreenNamedToShowInsteadIsShownOnceAndForgotten) {
    logictest::ScreenRows* host = logic.get();
    // Counts only the calls that show it, so a hide on the way does not add to the number.
    struct Other : Logic {
        Other() : Logic(eUI_Shop) {}
        void SetVisible(bool b) override { shown += b ? 1 : 0; }
        int shown = 0;
    } other;
    host->registry[eUI_Shop] = &other;
    // With an argument the call sets the screen to show instead; without one, as below, it reads
    // it back.
    hudLogic.CurShowLogicUI(eUI_Shop);
    hudLogic.SetVisible(true);
    EXPECT_EQ(other.shown, 1);
    EXPECT_EQ(hudLogic.CurShowLogicUI(), eUI_None);
    EXPECT_TRUE(calls.empty()) << "no switch";
    EXPECT_FALSE(UIUpdate::Instance().NowUpdateAlert()) << "the HUD itself did not refresh";
}

TEST_F(GameMainLogicTest, ShowingWithACartPendingOpensTheCartOnceAndStillRefreshes) {
    // The flag is used up by the first show, so the second show further down must not open the
    // cart again.
    CartData::GetInstance().IsNeedShowCart(true);
    hudLogic.SetVisible(true);
    EXPECT_FALSE(CartData::GetInstance().IsNeedShowCart());
    // 70 is the recorded id of the cart screen, which the fixture's probes turn into this text.
    EXPECT_EQ(calls, (std::vector<std::string>{"show 70"}));
    EXPECT_EQ(flowtest::QueuedRequests<Msg_C_S_ReqCartData>().size(), 1u) << "the own cart";
    EXPECT_TRUE(UIUpdate::Instance().NowUpdateAlert());
    calls.clear();
    hudLogic.SetVisible(true);
    EXPECT_TRUE(calls.empty()) << "no second cart switch";
    // The message queue is not emptied between the two shows, so a count still at 1 proves the
    // second one asked for nothing.
    EXPECT_EQ(flowtest::QueuedRequests<Msg_C_S_ReqCartData>().size(), 1u) << "no second request";
}

// The tournament's result screen marks the reopening; a pending cart goes
// first, and without the tournament screen the HUD stays.
TEST_F(GameMainLogicTest, ShowingAfterATournamentFightReopensTheTournamentOnItsFight) {
    TournamentLogic tourn;
    TournData::Instance().IsNeedShow(true);
    // Both flags are set. A show handles one of them, the cart, and leaves the tournament for the
    // next show.
    CartData::GetInstance().IsNeedShowCart(true);
    hudLogic.SetVisible(true);
    EXPECT_TRUE(TournData::Instance().IsNeedShow()) << "the cart went first";
    calls.clear();

    // The real tournament screen is registered here, not a probe, so its own flags can be read
    // after the switch.
    logic->registry[eUI_Tournament] = &tourn;
    hudLogic.SetVisible(true);
    EXPECT_FALSE(TournData::Instance().IsNeedShow());
    EXPECT_FALSE(Active("Panel_GameMain")) << "switched to the tournament";
    EXPECT_FALSE(tourn.IsFightCall()) << "the shown tournament took the call";
    EXPECT_TRUE(tourn.IsEnterTourn()) << "and opened on its fight";
    logic->registry.erase(eUI_Tournament);
    // The lookup caches what it found, so erasing the row alone could still lead to the old
    // screen.
    LogicInstanceCaches::ResetCaches();

    // The flag is raised a second time to show that it is used up even when there is no screen to
    // switch to.
    TournData::Instance().IsNeedShow(true);
    calls.clear();
    hudLogic.SetVisible(true);
    EXPECT_FALSE(TournData::Instance().IsNeedShow());
    EXPECT_TRUE(Active("Panel_GameMain")) << "no screen: no switch";
}

TEST_F(GameMainLogicTest, TheOwnCartIsAskedForOnceAndOnlyInTheGameState) {
    // Showing the HUD in another state must not send the request, and must not use it up either:
    // the flag read below stays true.
    GameMain::GetInstance().SetGameState(GameMain::eProbe);
    hudLogic.SetVisible(true);
    EXPECT_TRUE(flowtest::QueuedRequests<Msg_C_S_ReqCartData>().empty());
    EXPECT_TRUE(hudLogic.IsReqMyCart());
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    hudLogic.SetVisible(true);
    // The second show in the game state is the actual check; one request may come out of the two.
    hudLogic.SetVisible(true);
    const auto sent = flowtest::QueuedRequests<Msg_C_S_ReqCartData>();
    ASSERT_EQ(sent.size(), 1u);
    // Works on a copy, because WriteJson fills in the text fields of the message and the queued
    // one is left alone.
    auto copy = *sent[0];
    copy.WriteJson();
    EXPECT_EQ(copy.strJ1.Value(), "1");
}

TEST_F(GameMainLogicTest, TheRandomEventScreenMayOpenOnlyWhileTheHudIsHidden) {
    // Hiding the HUD is what lets OpenUI return true; showing it again below turns the answer back
    // to false.
    hudLogic.SetVisible(false);
    EXPECT_TRUE(GameRandEventMgr::GetInstance().OpenUI());
    EXPECT_FALSE(Active("Panel_GameMain"));
    hudLogic.SetVisible(true);
    EXPECT_FALSE(GameRandEventMgr::GetInstance().OpenUI());
    EXPECT_TRUE(Active("Panel_GameMain"));
}

// The hub's state switch hides the HUD on the maps and in battle and shows
// it, with its visitors, back in town.
TEST_F(GameMainLogicTest, TheRootFollowsTheGameState) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // Goes through the hub and not the controller, so the HUD's registration in the screen rows is
    // tested too.
    hub.SwitchGameStateUI(GameMain::eFight);
    EXPECT_FALSE(root->ActiveSelf());
    hub.SwitchGameStateUI(GameMain::eGame);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(hudLogic.CurNpcVisitOnlyID(), 0u) << "no visit data: no visitor";
}

TEST_F(GameMainLogicTest, ThePortraitShowsNameLevelHeadAndBars) {
    // With an empty role name the label falls back on the name in the hero table; once the role is
    // called "Me", further down, that wins.
    role->Name("");
    role->Sex(1);
    CommonXML::Instance().m_nTPVar = 0;
    hudLogic.RefreshMainHero();
    EXPECT_EQ(UI().GetLabel_NameObject()->Text(), "Hero") << "the hero row's name without the role's";
    EXPECT_EQ(UI().GetLabel_LevelObject()->Text(), "Lv20");
    EXPECT_EQ(UI().GetSprite_HeroHeadObject()->SpriteName(), "roleHeadEx");
    EXPECT_FLOAT_EQ(UI().GetSlider_ExpObject()->Value(), 0.25f);
    EXPECT_FLOAT_EQ(UI().GetSlider_JingLiObject()->Value(), 1.0f) << "TPVar below 1";

    struct Case {
        std::int32_t tpVar, tp;
        float bar;
    };
    // The bar shows what is left: 50 of 100 used gives 1 - 50 / 100 = 0.5 and 0 used gives 1. A
    // maximum below 1 skips the division and draws a full bar.
    for (const Case& c : {Case{100, 0, 1.0f}, Case{100, 50, 0.5f}, Case{0, 50, 1.0f}}) {
        CommonXML::Instance().m_nTPVar = c.tpVar;
        role->SetCharAttr(eCharAttr_TP, c.tp);
        hudLogic.RefreshMainHero();
        EXPECT_FLOAT_EQ(UI().GetSlider_JingLiObject()->Value(), c.bar) << c.tpVar << " " << c.tp;
    }
    role->Name("Me");
    role->Sex(2);
    // Level 30 is the maximum for quality 2. The exp table has no row for level 31, so the bar
    // must be full without looking one up.
    mainHero->SetLevel(30);
    hudLogic.RefreshMainHero();
    EXPECT_EQ(UI().GetLabel_NameObject()->Text(), "Me");
    // The head follows the role's sex: 1 gave "roleHeadEx" above, 2 gives "roleHead".
    EXPECT_EQ(UI().GetSprite_HeroHeadObject()->SpriteName(), "roleHead");
    EXPECT_FLOAT_EQ(UI().GetSlider_ExpObject()->Value(), 1.0f) << "full at the quality's maximum level";
}

TEST_F(GameMainLogicTest, TheSafeAreaLayoutLinesTheGiftButtonsUpUnderTheRecharge) {
    LogicCommon::Instance().SetBtnCheckPos({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f}, root);
    // The recharge button's height of 300 is the reference for the others, chosen so that a copied
    // value stands out.
    Named("Button_Rc")->GetPlacement().SetLocalPosition({5.0f, 300.0f, 0.0f});
    Named("Button_CreateGift")->SetActive(true);
    Named("Button_SideBarReward")->SetActive(false);
    // The height of 7 fits no row of the layout, so any move of the inactive button would show.
    Named("Button_SideBarReward")->GetPlacement().SetLocalPosition({0.0f, 7.0f, 0.0f});
    hudLogic.CheckPos();
    EXPECT_EQ(Named("Button_Fund")->GetPlacement().LocalPosition().y, 300.0f);
    EXPECT_EQ(Named("Button_LevelReward")->GetPlacement().LocalPosition().y, 300.0f);
    // The creation gift sits a row lower, 300 - 104 = 196.
    EXPECT_EQ(Named("Button_CreateGift")->GetPlacement().LocalPosition().y, 196.0f);
    EXPECT_EQ(Named("Button_SideBarReward")->GetPlacement().LocalPosition().y, 7.0f) << "an inactive one stays";
}

TEST_F(GameMainLogicTest, AMissingServerControlCallbackIsLogged) {
    stage::LogCapture capture;
    // With no callback installed the call writes a log line and returns.
    hudLogic.VersionByServerControlCallback(root, true);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Info, "m_CallbackAppleLogin null "));
    std::vector<std::string> seen;
    hudLogic.SetCallbackVersionByServerControl([&](stage::SceneNode* go, bool b) { seen.push_back(go->Name() + (b ? "1" : "0")); });
    hudLogic.VersionByServerControlCallback(root, false);
    // The callback gets the same node and flag that were passed in, here the root "GameMain" and
    // false, written as 0.
    EXPECT_EQ(seen, (std::vector<std::string>{"GameMain0"}));
}

// Every click handler: its preconditions and what it switched, showed,
// asked for or tipped.
TEST_F(GameMainLogicTest, EachClickReachesTheHandlerNamedAfterItsWidget) {
    // Building 3 stands on map 1 and leads to map 7. Map 7 therefore counts as a room, while map
    // 1, where its door is, does not.
    tablefixture::Install<CBuildTable, CBuildTableFixture>(
        {{{"m_nID", "3"}, {"m_strBuildType", "Room"}, {"m_nMapID", "1"}, {"m_nFlyMapID", "7"}}});
    // The hero is level 20, so the bowl (25) and the tournament (30) are refused with a level tip
    // and the pets (10) open.
    CommonXML::Instance().m_nJuBaoPenOpenLv = 25;
    CommonXML::Instance().m_sPetCfg.nOpenPetLv = 10;
    CommonXML::Instance().m_sTournCfg.nLevel = 30;
    // A row sets the map, runs given, clicks, and compares what was recorded with calls and tips;
    // check looks at anything else. Empty lists are checks as well: the click must then neither
    // show a screen nor tip.
    struct Case {
        const char* widget;
        std::int32_t map;
        std::function<void()> given;
        std::vector<std::string> calls;
        std::vector<std::string> tips;
        std::function<void()> check = {};
    };
    MainProbeLogic exploration;  // the owner of the return request
    logic->registry[eUI_MainProbe] = &exploration;
    // The month cards' rows; the card, gift and shop screens note what they open on.
    tablefixture::Install<CDiamondTable, CDiamondTableFixture>({
        {{"m_nID", "11"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "1"}},
        {{"m_nID", "12"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "2"}},
        {{"m_nID", "13"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "3"}},
    });
    // The card button is told apart by the time id of the card it selected before the screen
    // opened, so V1, V2 and V3 each leave a different text.
    logictest::OwnerProbe<CardLogic> card(calls, [](const CardLogic& c) {
        return c.CurCard() ? "card " + std::to_string(c.CurCard()->m_nCradTimeID) : std::string("no card");
    });
    logictest::OwnerProbe<LevelRewardLogic> gift(calls);
    logic->registry[eUI_Card] = &card;
    logic->registry[eUI_LevelReward] = &gift;
    // The shop probe belongs to the fixture. Its row starts on shelf 4 and expects shelf 1, so the
    // click itself has to reset the shelf.
    logic->registry[eUI_Shop] = &shop;
    const std::vector<Case> cases{
        {"Button_ExperienceMeu", 1, {}, {"show 30"}, {}},
        {"Button_ExperienceMeu", 5, {}, {}, {"inbuild"}},
        {"Button_Skill", 1, {}, {"show 26 page 1 sel 0"}, {}},
        {"Button_Hero", 1, {}, {"show 26 page 0 sel 0"}, {}},
        {"Button_Skill", 1, [] { HeroData::GetInstance().SelOnlyID(1); }, {"show 26 page 1 sel 1"}, {}},
        {"Button_PlayerDetail", 1, {}, {"show 26 page 0 sel 0"}, {}},
        {"Button_Store", 1, {}, {"show 31"}, {}},
        {"Button_Achieve", 1, {}, {"show 1"}, {}},
        {"Button_Task", 1, {}, {"show 7"}, {}},
        {"Button_Shop", 1, [this] { shop.CurShopType(4); }, {"show 3 shelf 1"}, {}},
        {"Button_CreateGift", 1, {}, {"show 81"}, {}},
        {"Button_TuJian", 1, [] { TuJianData::GetInstance().SetCurShowType(3); }, {}, {},
         [] { EXPECT_EQ(TuJianData::GetInstance().CurShowTuJianType(), eTuJian_Type::eType_Hero) << "on its heroes"; }},
        {"Button_LevelReward", 1, {}, {"show 21"}, {}},
        {"Button_V1", 1, {}, {"show 55 card 1"}, {}},
        {"Button_V2", 1, {}, {"show 55 card 2"}, {}},
        {"Button_V3", 1, {}, {"show 55 card 3"}, {}},
        {"Button_Mail", 1, [this] { role->IsOpenBowl(false); }, {}, {"closed"}},
        {"Button_Mail", 1, [this] { role->IsOpenBowl(true); }, {}, {"level 25"}},
        {"Button_Tournament", 1, [this] { role->IsOpenTourn(false); }, {}, {"closed"}},
        {"Button_Tournament", 1, [this] { role->IsOpenTourn(true); }, {}, {"level 30"}},
        {"Button_Pet", 1, [this] { role->IsOpenPet(false); }, {}, {"closed"}},
        {"Button_Pet", 1, [this] { role->IsOpenPet(true); }, {"show 97"}, {}},
        {"Button_ReturnCity", 1, {}, {}, {}, [] { EXPECT_TRUE(returntest::QueuedReturnFlags().empty()) << "not in a room"; }},
        {"Button_ReturnCity", 7, {}, {}, {}, [] { EXPECT_EQ(returntest::QueuedReturnFlags(), (std::vector<std::string>{"0000"})); }},
        {"Button_Treasure", 7, [] { CommonXML::Instance().m_sTHouseCfg.nMapID = 40; }, {}, {"byroom"}},
        {"Button_Treasure", 7, [] { CommonXML::Instance().m_sTHouseCfg.nMapID = 0; }, {}, {}},
        {"Btn_buff", 1, {}, {}, {}},
        {"Button_Help", 1, {}, {}, {}},
        {"Button_speed", 1, {}, {}, {}},
        {"Button_DYHelp", 1, {}, {}, {}},
    };
    // The screens a click shows (not switches to) record it with the rest.
    logictest::ScreenProbes shown;
    // Registered before any row runs, so the clicks of the first list are watched by these probes
    // too.
    shown.Add(*logic, calls,
              {eUI_SystemSetting, eUI_Fund, eUI_SideBarReward, eUI_VPRc, eUI_LevelUpSkillQuality, eUI_HeroBattle});
    const std::vector<Case> shows{
        {"Button_SystemSetting", 1, {}, {"show 42"}, {}},
        {"Button_Fight", 1, {}, {"show 17"}, {}},
        {"Button_Fund", 1, {}, {"show 52"}, {}},
        {"Button_SideBarReward", 1, {}, {"show 83"}, {}},
        {"Button_Rc", 1, [] { LogicCommon::IsOpenRc(false); }, {}, {}},
        {"Button_Rc", 1, [] { LogicCommon::IsOpenRc(true); }, {"show 59"}, {}},
        {"Button_Rc", 1, [this] { role->IsOpenFirstCh(true); }, {"show 58"}, {}},
        {"Button_Mail", 1, [this] { role->IsOpenBowl(true); CommonXML::Instance().m_nJuBaoPenOpenLv = 10; },
         {"show 60"}, {}},
        // ComCore mode, and then a first-charge reward already taken, lead
        // straight to the recharge screen.
        {"Button_Rc", 1, [] { CommonDefine::m_bComCore = CommonDefine::m_bComCore1 = true; }, {"show 59"}, {}},
        {"Button_Rc", 1, [] {
             // The row before leaves both flags on, which would lead to the same screen. They are
             // turned off here so that only the quest count of -1 can explain the result.
             CommonDefine::m_bComCore = CommonDefine::m_bComCore1 = false;
             GameQuestMgr::GetInstance().SetQuestCount(CommonXML::Instance().m_sFirstCh.nQuestID, -1, false);
         }, {"show 59"}, {}},
    };
    // The rows share one HUD and keep what earlier rows set, such as the recharge switch and the
    // opened features, so their order matters.
    std::vector<Case> all = cases;
    all.insert(all.end(), shows.begin(), shows.end());
    for (const Case& c : all) {
        // The map is set afresh for each row, before given runs, so a row can count on its own
        // map.
        GameState::GetInstance().SetCurMapID(c.map);
        if (c.given) c.given();
        calls.clear();
        ClearTips();
        Click(c.widget);
        EXPECT_EQ(calls, c.calls) << c.widget << " in map " << c.map;
        EXPECT_EQ(Tips(), c.tips) << c.widget << " in map " << c.map;
        if (c.check) c.check();
        // Emptied after check has read it, so the next row sees only the requests of its own
        // click.
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        // None of these clicks may move the player by itself; even the way back to town only
        // queues a request.
        EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), c.map) << c.widget;
    }
}

TEST_F(GameMainLogicTest, TheFightButtonInComCoreModeFightsOnMap900) {
    // Both flags are set before the click, the same pair the recharge rows of the click test use.
    CommonDefine::m_bComCore = true;
    CommonDefine::m_bComCore1 = true;
    Click("Button_Fight");
    EXPECT_TRUE(calls.empty()) << "no formation screen: no switch";
    EXPECT_EQ(BigMapData::GetInstance().CurSelWorldMapID(), 900);
    // The selected map and the current map both become 900, even though no screen was switched.
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), 900);
    const CMapInfo* record = role->GetMapInfoByID(900);
    ASSERT_NE(record, nullptr) << "a fresh record for map 900";
    // The click makes the map record, since the role had none; its count of completions starts at
    // 0.
    EXPECT_EQ(record->DoneCount(), 0);
}

TEST_F(GameMainLogicTest, WithRechargeClosedTheShopAndGiftButtonsAndCardsHide) {
    // The three rows with a 30-day card give V1, V2 and V3 something to show. Together with the
    // gift and the fund step, every button below has its own reason to be visible, so the closed
    // recharge alone hides them.
    tablefixture::Install<CDiamondTable, CDiamondTableFixture>({
        {{"m_nID", "1"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "1"}},
        {{"m_nID", "2"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "2"}},
        {{"m_nID", "3"}, {"m_nTimesCard", "30"}, {"m_nCradTimeID", "3"}},
    });
    Offer(4, "gift");
    FundStep();  // a step left to claim: the fund's button shows
    LogicCommon::IsOpenRc(false);
    hudLogic.Refresh();
    for (const char* n : {"Button_Rc", "Button_Shop", "Button_Fund", "Button_LevelReward", "Button_V1", "Button_V2",
                          "Button_V3", "Button_speed"})
        EXPECT_FALSE(Active(n)) << n;
    // Nothing else changes between the two refreshes, so the buttons coming back are the work of
    // this switch.
    LogicCommon::IsOpenRc(true);
    hudLogic.Refresh();
    for (const char* n : {"Button_Rc", "Button_Shop", "Button_Fund", "Button_LevelReward", "Button_V1", "Button_V2",
                          "Button_V3"})
        EXPECT_TRUE(Active(n)) << n;
    EXPECT_FALSE(Active("Button_speed")) << "three card rows";
}

TEST_F(GameMainLogicTest, TheAdvertDaysReplyRedrawsTheHudOnlyOnSuccess) {
    LogicCommon::IsOpenRc(false);
    hudLogic.Refresh();
    ASSERT_FALSE(Active("Button_Rc"));
    // The switch is opened without a refresh, so the button still shows the old state; its coming
    // on later proves that a redraw took place.
    LogicCommon::IsOpenRc(true);
    Msg_S_C_AckAdsDaysReward reply;
    // A result other than 0 is still handled, hence the true, but it must not redraw.
    reply.nResult = 1;
    EXPECT_TRUE(RoleRecordNet::OnMsgAckAdsDaysReward(reply));
    EXPECT_FALSE(Active("Button_Rc"));
    reply.nResult = 0;
    EXPECT_TRUE(RoleRecordNet::OnMsgAckAdsDaysReward(reply));
    EXPECT_TRUE(Active("Button_Rc"));
}

TEST_F(GameMainLogicTest, TheCreationGiftFollowsItsRewardCounter) {
    CommonXML::Instance().m_nCreateGiftRewardVar = 77;
    LogicCommon::IsOpenCreateGift(true);
    // Only a counter of exactly 0 shows the gift; -1 and 1 both hide it.
    for (auto [count, shown] : std::vector<std::pair<int, bool>>{{-1, false}, {1, false}, {0, true}}) {
        GameQuestMgr::GetInstance().SetQuestCount(77, count, false);
        hudLogic.RefreshBtn();
        EXPECT_EQ(Active("Button_CreateGift"), shown) << count;
    }
}

TEST_F(GameMainLogicTest, TheReturnCityButtonShowsOnlyInARoomMap) {
    tablefixture::Install<CBuildTable, CBuildTableFixture>(
        {{{"m_nID", "3"}, {"m_strBuildType", "Room"}, {"m_nMapID", "1"}, {"m_nFlyMapID", "7"}}});
    // Map 1 holds the building but is not its room, map 7 is the room, and map 12 is in no
    // building row. The return and the experience buttons must be opposites in all three.
    for (auto [map, room] : std::vector<std::pair<int, bool>>{{1, false}, {7, true}, {12, false}}) {
        GameState::GetInstance().SetCurMapID(map);
        hudLogic.RefreshBtn();
        EXPECT_EQ(Active("Button_ReturnCity"), room) << map;
        EXPECT_EQ(Active("Button_ExperienceMeu"), !room) << map;
    }
}

TEST_F(GameMainLogicTest, TheAdvertButtonLandsBesideTheColumnAndNamesItsReward) {
    role->IsOpenAds(true);
    LogicCommon::IsOpenRc(false);
    // Destroyed at once and not at the end of the frame, so the refresh that follows really finds
    // no recharge button to place the advert by.
    fx.GetWorld().DestroyImmediate(Named("Button_Rc"));
    hudLogic.RefreshBtn();
    EXPECT_TRUE(Active("Button_SysAdvertise"));
    const stage::Vector3 p = Named("Button_SysAdvertise")->GetPlacement().LocalPosition();
    EXPECT_EQ(p.x, -87.0f);
    EXPECT_EQ(p.y, -128.0f);
    EXPECT_EQ(p.z, 0.0f);
    // String 81 is "view {0}", so the title has to carry this 9.
    CommonXML::Instance().m_nSystemView = 9;
    hudLogic.RefreshSysAdvInfo();
    EXPECT_EQ(UI().GetLabel_AdvBtnTitleObject()->Text(), "view 9");
    EXPECT_FALSE(Node(UI().GetLabel_AdvCntObject())->ActiveSelf()) << "no count without the strategy";
}

TEST_F(GameMainLogicTest, ThePetButtonFollowsThePetSwitch) {
    // Open comes first, so the closed case has a visible button to hide.
    for (bool open : {true, false}) {
        role->IsOpenPet(open);
        hudLogic.RefreshBtn();
        EXPECT_EQ(Active("Button_Pet"), open);
    }
}

// Each dot asks its owner; every condition is arranged off, then each is
// turned on alone.
TEST_F(GameMainLogicTest, EachRedDotFollowsItsCondition) {
    // The two buildings' floating buttons, made as their volumes offer
    // themselves.
    tablefixture::Install<CBuildTable, CBuildTableFixture>(
        {{{"m_nID", "14"}, {"m_strBuildType", "CangShuGe"}, {"m_nMapID", "1"}},
         {{"m_nID", "9"}, {"m_strBuildType", "ZhuoZi"}, {"m_nMapID", "1"}}});
    // The floating building buttons are made for the HUD, so its root is handed over before any
    // volume offers itself.
    GameData::GetInstance().SetGameMainUI(root);
    hudLogic.SetVisible(true);
    for (std::int32_t n : {14, 9}) {
        auto* volume = fx.GetWorld().CreateNode("volume" + std::to_string(n))->AddComponent<BuildColliderCtrl>();
        // The id is set before AddBuildName, which has only the volume to tell it which building
        // to name.
        volume->m_nBuildID = n;
        hudLogic.AddBuildName(*volume);
    }
    stage::SceneNode* tenCon = hudLogic.GetBuildObject(14);
    stage::SceneNode* secret = hudLogic.GetBuildObject(9);
    ASSERT_NE(tenCon, nullptr);
    ASSERT_NE(secret, nullptr);
    LogicCommon::IsOpenRc(true);

    // Pool task 203 in slot 0, done at 2 on counter 302; achievement 1 on
    // quest counter 1300 (target 10); skill 301 learnt by the main hero; a
    // resting hero beside it; hero codex entry 40 under a tier needing one;
    // the fund's step; secret 7 raised from one copy.
    CTaskPoolExTable::LoadEnumType();
    tablefixture::Install<CTaskPoolExTable, CTaskPoolExTableFixture>(
        {{{"m_nID", "203"}, {"m_strTaskType", "LiLian"}, {"m_nTaskValue", "302"}, {"m_nNeedCount", "2"},
          {"m_nRewardValue", "303"}}});
    // Type 4 and slot 0 make it a pool task. Its counter 302 needs to reach 2, which the first row
    // of the list switches between 2 and 0.
    CTaskInfo pooled;
    pooled.nTaskID = 203;
    pooled.nTaskType = 4;
    Other().m_lstTaskInfo[0] = pooled;
    // The type names must be loaded before the rows are installed, because the rows give their
    // type as text.
    CAchievementTable::LoadEnumType();
    tablefixture::Install<CAchievementTable, CAchievementTableFixture>(
        {{{"m_nID", "1"}, {"m_strType", "level"}, {"m_nTaskID", "1300"}, {"m_nValue", "10"}, {"m_nFinishTaskID", "1401"}}});
    tablefixture::Install<CSkillTable, CSkillTableFixture>({{{"m_nID", "301"}, {"m_strType", "WaiGong"}}});
    mainHero->AddSkill(301, 1, 100);
    // A second hero that is not in the formation; the condition for the fight button needs one who
    // could still join.
    S_Hero resting = rostertest::Record(2, 11, eHS_Normal);
    ASSERT_NE(GameHeroMgr::Instance().AddHero(&resting, eHS_Normal), nullptr);
    tablefixture::Install<CTuJianRewardTable, CTuJianRewardTableFixture>({{{"m_nID", "1"}, {"m_strHeroReward", "1|1*1"}}});
    role->AddTuJian(1, 40);
    FundStep();
    tablefixture::Install<CSkillSecretTable, CSkillSecretTableFixture>(
        {{{"m_nID", "7"}, {"m_strSkillType", "WaiGong"}, {"m_strNeedCount", "1|3|0"}}});
    CommonXML& xml = CommonXML::Instance();
    // The free dig stays unused throughout, so the treasure dot depends on the building's switch
    // alone.
    role->GetTreasureHouseData().bDoneFreeDig = false;

    // set turns one condition on or off, and alsoLit names other dots that the same condition
    // rightly lights.
    struct Row {
        const char* dot;
        stage::SceneNode* button;
        std::function<void(bool)> set;
        std::set<std::string> alsoLit = {};
    };
    // The values sit right at the limits: 2 of 2 for the task, 10 of 10 for the achievement. The
    // fund is claimable at 0 and claimed at -1, and the hero's level 20 is above 15 and below 99.
    const std::vector<Row> rows{
        {"task", Named("Button_Task"), [](bool on) { GameTaskCountMgr::GetInstance().SetTask_Server(302, on ? 2 : 0); }},
        {"achieve", Named("Button_Achieve"), [this](bool on) { Other().m_Data_Quest[1300] = on ? 10 : 0; }},
        {"hero", Named("Button_Hero"), [this](bool on) { mainHero->SetAddPoint(on ? 3 : 0); }},
        // A skill to raise is also a thing to do on the hero screen.
        {"skill", Named("Button_Skill"), [this](bool on) { mainHero->SetSelSkill(0, on ? 301 : 0); }, {"hero"}},
        {"tujian", Named("Button_TuJian"), [this](bool on) { role->SetTuJianDoneCnt(1, on ? 0 : 1); }},
        {"fight", Named("Button_Fight"),
         [&xml](bool on) { xml.m_dicMaxFightHero = on ? std::vector<SMaxFightHero>{{1, 3}} : std::vector<SMaxFightHero>{}; }},
        {"fund", Named("Button_Fund"), [this](bool on) { Other().m_Data_Quest[951] = on ? 0 : -1; }},
        {"tencon", tenCon, [&xml](bool on) { xml.m_nOpenTenConLv = on ? 15 : 99; }},
        {"secret", secret, [this](bool on) { role->UpdateSecret(7, on ? 1 : 0); }},
        {"dig", Named("Button_Treasure"), [this](bool on) { role->IsOpenTHouse(on); }},
    };
    for (const Row& r : rows) {
        // Makes the dot child before the first update, so ChangeAlert has something to switch.
        Dot(r.button);
        r.set(false);
    }
    Dot(Named("Button_Rc"));
    hudLogic.ChangeAlert();
    // Checked before anything is turned on: a dot lit here would make the single checks below
    // meaningless.
    for (const Row& r : rows) EXPECT_FALSE(Dot(r.button)->ActiveSelf()) << r.dot << " with every condition off";
    for (const Row& r : rows) {
        r.set(true);
        hudLogic.ChangeAlert();
        // Every dot is compared, not just the row's own, so a condition that lights a neighbour by
        // mistake fails as well.
        for (const Row& other : rows) {
            const bool lit = &other == &r || r.alsoLit.count(other.dot) != 0;
            EXPECT_EQ(Dot(other.button)->ActiveSelf(), lit) << r.dot << " / " << other.dot;
        }
        EXPECT_FALSE(Dot(Named("Button_Rc"))->ActiveSelf());
        // The query must agree with the hero button's dot, including when the skill condition
        // lights it.
        EXPECT_EQ(hudLogic.ShowHeroAlert(), std::string(r.dot) == "hero" || r.alsoLit.count("hero") != 0) << r.dot;
        // Turned off again so that the next condition stands alone.
        r.set(false);
    }
    // An id is enough for the recharge dot; the gift has no icon and no time left.
    Offer(4, "");
    hudLogic.ChangeAlert();
    EXPECT_TRUE(Dot(Named("Button_Rc"))->ActiveSelf()) << "a level gift is offered";
}

TEST_F(GameMainLogicTest, TheBattleAnimationRisesAboveThePointAndReplaysItsTween) {
    // The tween is added by hand, so showing the sprite finds one to replay.
    auto* tween = Named("Sprite_BattleAnim")->AddComponent<stage::ScaleTween>();
    (void)tween;
    GameMainLogic::GetInstance()->ShowBattleAnim(true, 10.0f, 20.0f, 5.0f);
    ASSERT_TRUE(Active("Sprite_BattleAnim"));
    const stage::Vector3 p = Named("Sprite_BattleAnim")->GetPlacement().LocalPosition();
    EXPECT_EQ(p.x, 10.0f);
    // The sprite stands 85 above the point, 20 + 85 = 105, and the depth of 5 passed in is dropped
    // to 0.
    EXPECT_EQ(p.y, 105.0f);
    EXPECT_EQ(p.z, 0.0f);
    GameMainLogic::GetInstance()->ShowBattleAnim(false, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(Active("Sprite_BattleAnim"));
}

TEST_F(GameMainLogicTest, TheWaterGaugeDrawsAtMostItsEffectiveMaximum) {
    struct Case {
        std::int32_t max, water;
        const char* label;
        float bar;
    };
    // A maximum below 1 counts as 10, so 25 water draws as 10/10. Otherwise the configured value
    // holds: 12 / 30 = 0.4.
    for (const Case& c : {Case{0, 25, "10/10", 1.0f}, Case{0, 0, "0/10", 0.0f}, Case{30, 12, "12/30", 0.4f}}) {
        CommonXML::Instance().m_nWaterMax = c.max;
        role->SetCharAttr(eCharAttr_Water, c.water);
        hudLogic.RefreshWaterInfo();
        EXPECT_EQ(UI().GetLabel_WaterCountObject()->Text(), c.label);
        EXPECT_FLOAT_EQ(UI().GetSlider_WaterObject()->Value(), c.bar) << c.label;
    }
}

// The request asks for the smaller of the gauge's maximum and the water; a
// maximum below 1 draws 10 on the gauge and in the request.
TEST_F(GameMainLogicTest, TheWaterRequestAsksForWhatTheGaugeDraws) {
    struct Case {
        std::int32_t max, water, asked;
        const char* tip;
    };
    // Water 45 over a maximum of 30 asks for 30, 12 asks for 12, and a maximum of 0 caps 25 at 10.
    // With no water there is a tip and no request.
    for (const Case& c : {Case{30, 45, 30, ""}, Case{30, 12, 12, ""}, Case{0, 25, 10, ""}, Case{30, 0, 0, "nowater"}}) {
        // Queue and tips are emptied for each row, so the count of one request belongs to this
        // click.
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        ClearTips();
        CommonXML::Instance().m_nWaterMax = c.max;
        role->SetCharAttr(eCharAttr_Water, c.water);
        Click("Button_Water");
        const auto sent = flowtest::QueuedRequests<Msg_C_S_ReqGetWater>();
        // An expected amount of 0 stands for the refused case, which ends here because there is no
        // message to read.
        if (c.asked == 0) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(Tips(), (std::vector<std::string>{c.tip}));
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.water;
        // Copied before WriteJson fills the text fields, so the queued message stays as it was
        // sent.
        auto copy = *sent[0];
        copy.WriteJson();
        EXPECT_EQ(copy.strJ1.Value(), std::to_string(c.asked));
        EXPECT_TRUE(Tips().empty());
    }
}

TEST_F(GameMainLogicTest, TheWaterCountdownDropsTheDaysOfItsSpan) {
    // The clock is fixed first, so the spans below are measured from a known now.
    ASSERT_TRUE(CServerTime::Instance().SetServerTime("Tue Jan 01 10:00:00 2030"));
    const std::int64_t now = CServerTime::Instance().GetNowTime(false);
    // Started 700 s ago for 600 s, so it ended 100 s ago.
    EXPECT_EQ(GameMainLogic::WaterTimeText(now - 700, 600), "") << "already past";
    // A start of 0 means no countdown is running and gives an empty text whatever the length.
    EXPECT_EQ(GameMainLogic::WaterTimeText(0, 600), "");
    // The expected text is worked out by Python's timedelta, whose seconds part leaves out whole
    // days: 3725 s reads 01:02:05.
    EXPECT_EQ(GameMainLogic::WaterTimeText(now, 3725), logictest::PythonText(
        "import datetime;d=datetime.timedelta(seconds=3725);print('%02d:%02d:%02d'%(d.seconds//3600,d.seconds%3600//60,d.seconds%60),end='')"));
    // 25 hours are one day and one hour; the day is dropped, so the text is 01:00:00.
    EXPECT_EQ(GameMainLogic::WaterTimeText(now, 25 * 3600), logictest::PythonText(
        "import datetime;d=datetime.timedelta(hours=25);print('%02d:%02d:%02d'%(d.seconds//3600,d.seconds%3600//60,d.seconds%60),end='')"));
}

TEST_F(GameMainLogicTest, TheDayClockLightsTheCurrentTwoHourLabel) {
    struct Case {
        std::int64_t time;
        int lit;
    };
    // A game day is 7200 long and each of the 12 labels covers 600: 600 / 600 = 1 and 7199 / 600 =
    // 11 rounded down. 7200 lies past the last label, so none is lit.
    for (const Case& c : {Case{0, 0}, Case{600, 1}, Case{7199, 11}, Case{7200, -1}}) {
        Clock(c.time);
        // Makes sure the time was stored as given, so a wrong label below is the clock's doing and
        // not the role's.
        ASSERT_EQ(GameTime::Instance().GetGameTime(), c.time);
        hudLogic.UpdateClockNew();
        // All twelve labels are checked each time, which also proves that the label lit by the
        // case before was dimmed again.
        for (int i = 0; i < 12; ++i) {
            stage::TextLabel* label = hudLogic.GetClockLabel(i);
            const bool lit = i == c.lit;
            const stage::Colour dim{0.051f, 0.051f, 0.039f, 1.0f};
            const stage::Colour dimOutline{0.4627f, 0.4588f, 0.4392f, 1.0f};
            EXPECT_EQ(label->GetColour(), lit ? stage::Colour::White() : dim)
                << c.time << " label " << i;
            EXPECT_EQ(label->EffectColour(), lit ? stage::Colour::Black() : dimOutline);
        }
    }
    Clock(600);
    hudLogic.UpdateClockNew();
    // Panel and clip offset move by the same 30 in opposite directions, so the strip of labels
    // slides while the window over it stays in place.
    EXPECT_EQ(Named("Panel_Clock")->GetPlacement().LocalPosition().x, -30.0f);
    EXPECT_EQ(UI().GetPanel_ClockObject()->Panel()->ClipOffset().x, 30.0f);
}

TEST_F(GameMainLogicTest, TheGameClockStepUpdatesTheClockOnlyWhileTheHudShows) {
    GameTime& time = GameTime::Instance();
    Clock(600);
    // Marked as loaded before the game time is initialised and stepped, as the clock is meant to
    // run for a role whose data has arrived.
    LoginNet::GetInstance().m_bDataLoaded = true;
    time.InitGameTime();
    hudLogic.SetRootVisible(false);
    // Red is neither the lit nor the dim colour, so any redraw of this label would replace it and
    // be noticed.
    hudLogic.GetClockLabel(0)->SetColour(stage::Colour::Red());
    time.AddTime(1.0f, false);
    EXPECT_EQ(GameTime::Instance().GetGameTime(), 601);
    EXPECT_EQ(hudLogic.GetClockLabel(0)->GetColour(), stage::Colour::Red()) << "the clock's tick skips a hidden HUD";
    // The second way in, called directly on the HUD, has to skip a hidden root as well.
    hudLogic.UpDateTime(false);
    EXPECT_EQ(hudLogic.GetClockLabel(1)->GetColour(), (stage::Colour{1, 1, 1, 1})) << "untouched while hidden";
    hudLogic.SetRootVisible(true);
    // The time is now 602, still in the second label's 600 to 1199, so label 1 is lit and the red
    // marker on label 0 is finally painted over.
    time.AddTime(1.0f, false);
    EXPECT_EQ(hudLogic.GetClockLabel(1)->GetColour(), stage::Colour::White());
    EXPECT_NE(hudLogic.GetClockLabel(0)->GetColour(), stage::Colour::Red());
}

TEST_F(GameMainLogicTest, TheTrackerShowsTheMainTaskAndTimesItsEntryByQuestNumber) {
    // Main task 101 explores map 3 (done by quest 7); quest 501's state 0
    // runs on a clock.
    CTaskPoolExTable::LoadEnumType();
    tablefixture::Install<CTaskPoolExTable, CTaskPoolExTableFixture>(
        {{{"m_nID", "101"}, {"m_strTaskType", "Main"}, {"m_strTypeName", "Story"}, {"m_strdesc", "explore {0}"},
          {"m_nTaskValue", "7"}, {"m_nNeedCount", "1"}, {"m_nMapID", "3"}, {"m_nRewardValue", "8"}}});
    // The map's name fills the placeholder in the task's description: "explore {0}" becomes
    // "explore Reed Marsh".
    tablefixture::Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({{{"m_nMapId", "3"}, {"m_strMapName", "Reed Marsh"}}});
    CQuestTable::LoadEnumType();
    tablefixture::Install<CQuestTable, CQuestTableFixture>(
        {{{"m_nID", "1"}, {"m_nQuestID", "501"}, {"m_nStateID", "0"}, {"m_nTime", "60"}, {"m_strStateDes", "hunt"}}});
    // The art gives the entry its two labels.
    for (const char* label : {"Label_Name", "Label_Description"})
        fx.GetWorld().CreateNode(label, Named("QuestInfo"))->AddComponent<stage::TextLabel>();

    // Run once without a main task, so the entry counted further down is known to come from the
    // task.
    hudLogic.RefreshQuest(true);
    EXPECT_FALSE(Active("QuestInfo"));
    EXPECT_EQ(Named("Grid_QuestInfo")->ChildCount(), 0u) << "no main task, no entry";
    CTaskInfo mainTask;
    mainTask.nTaskID = 101;
    mainTask.nTaskType = eTask_Main;
    // Slot 1 holds the main task; the slot is emptied again at the end of the test.
    Other().m_lstTaskInfo[1] = mainTask;
    hudLogic.RefreshQuest(true);
    ASSERT_EQ(Named("Grid_QuestInfo")->ChildCount(), 1u);
    stage::SceneNode* entry = Named("Grid_QuestInfo")->Child(0);
    EXPECT_TRUE(entry->ActiveSelf());
    // The document's own QuestInfo node is the pattern for the entries and stays hidden; the
    // visible one is a child of the grid.
    EXPECT_FALSE(Active("QuestInfo"));
    const auto text = [entry](const char* name) { return entry->FindChild(name)->GetComponent<stage::TextLabel>()->Text(); };
    EXPECT_EQ(text("Label_Name"), "open: explore Reed Marsh");
    // The task needs a count of 1 on quest 7, so this completes it and the text changes from
    // string 971 to string 972.
    Other().m_Data_Quest[7] = 1;
    hudLogic.RefreshQuest(false);
    ASSERT_EQ(Named("Grid_QuestInfo")->ChildCount(), 1u) << "the entry is kept";
    EXPECT_EQ(text("Label_Name"), "done: explore Reed Marsh");

    // A quest entry, named by its quest number, takes its timer.
    entry->SetName("501");
    // The entry is turned into a quest entry by hand: the number in its name ties it to quest 501,
    // and the component takes the time text.
    entry->AddComponent<QuestInfoCtrl>();
    CQuestInfo quest;
    quest.nQuestID = 502;
    // A quest whose number differs from the entry's name must leave the label empty.
    hudLogic.UpDateQuestTime(&quest, "00:10");
    EXPECT_EQ(text("Label_Description"), "") << "another quest";
    quest.nQuestID = 501;
    hudLogic.UpDateQuestTime(&quest, "00:10");
    // The first line is the description from the quest row for state 0, the second the time that
    // was passed in.
    EXPECT_EQ(text("Label_Description"), "hunt\n00:10");
    // Such a name must be skipped without an error; the label keeps 00:10 though 00:09 was sent.
    entry->SetName("Quest");
    hudLogic.UpDateQuestTime(&quest, "00:09");
    EXPECT_EQ(text("Label_Description"), "hunt\n00:10") << "a name that is not a number is passed over";
    Other().m_lstTaskInfo[1].reset();
    hudLogic.RefreshQuest(false);
    // The entry is switched off and not removed, so it can be used again for a later task.
    EXPECT_FALSE(entry->ActiveSelf());
}

TEST_F(GameMainLogicTest, BuffIconsComeAndGoWithTheBuffsButTheChampionsNeverShows) {
    // The tournament settings name the champion's buff, and the HUD leaves out the buff with that
    // id.
    CommonXML::Instance().m_sTournCfg.nTopOneBuffID = 66;
    stage::SceneNode* grid = Named("Grid_Buff");
    // Destroyed children stay in the list until the world flushes them, so they are passed over
    // here.
    auto buffs = [&] {
        std::vector<std::string> names;
        for (const auto& c : grid->Children())
            if (!c->IsDestroyed()) names.push_back(c->Name());
        return names;
    };
    CMRStatusInfo champion;
    champion.nStatusID = 66;
    // The dictionary key differs from the status id on purpose: icons are named by the id, 12
    // below, not by the key 4.
    role->GetMainRoleStatus().m_dicBuffer.Set(3, champion);
    hudLogic.RefreshBuffer();
    EXPECT_TRUE(buffs().empty()) << "the champion's buff gets no icon";
    CMRStatusInfo speed;
    speed.nStatusID = 12;
    speed.nActualTime = 600;
    role->GetMainRoleStatus().m_dicBuffer.Set(4, speed);
    hudLogic.RefreshBuffer();
    EXPECT_EQ(buffs(), (std::vector<std::string>{"12"}));
    EXPECT_NE(grid->Child(0)->GetComponent<Btn_buffCtrl>(), nullptr);
    role->GetMainRoleStatus().m_dicBuffer.Remove(4);
    hudLogic.RefreshBuffer();
    // Carries out the pending removals, so the icon is really gone from the world and not just
    // marked.
    fx.GetWorld().FlushDestroys();
    EXPECT_TRUE(buffs().empty()) << "an ended buff loses its icon";
}

TEST_F(GameMainLogicTest, TheLevelGiftCountdownShowsOnlyWithATextOnAnActiveButton) {
    // The button is active but no gift is offered, so there is no text and the label has to go
    // off.
    Named("Button_LevelReward")->SetActive(true);
    stage::SceneNode* label = Node(UI().GetLabel_LvGiftNameObject());
    hudLogic.UpdateLvGiftTime();
    EXPECT_FALSE(label->ActiveSelf()) << "no gift";
    Offer(4, "gift", 3723);
    hudLogic.UpdateLvGiftTime();
    EXPECT_TRUE(label->ActiveSelf());
    // 3723 s are 1 hour, 2 minutes and 3 seconds.
    EXPECT_EQ(UI().GetLabel_LvGiftNameObject()->Text(), "01:02:03");
    Named("Button_LevelReward")->SetActive(false);
    // With no gift left the label would be switched off, if the hidden button did not stop the
    // update first.
    Offer(0, "");
    hudLogic.UpdateLvGiftTime();
    EXPECT_TRUE(label->ActiveSelf()) << "left alone while the button is hidden";
}

// Searches depth first and counts the start node itself, returning the first match. A null start
// or a name not found gives null, so callers that use the result directly rely on the document
// having that name.
stage::SceneNode* FindDeep(stage::SceneNode* node, const std::string& name) {
    if (!node || node->Name() == name) return node;
    for (const auto& c : node->Children())
        if (stage::SceneNode* hit = FindDeep(c.get(), name)) return hit;
    return nullptr;
}

TEST_F(GameMainLogicTest, TheChampionButtonShowsTheBuffInAConfirmBoxTitledWarmAlarm) {
    tablefixture::Install<CAltarBuffTable, CAltarBuffTableFixture>({{{"m_nID", "66"}, {"m_strDesc", "strong"}}});
    // Row 66 of the buff table supplies the message text and this setting chooses it.
    CommonXML::Instance().m_sTournCfg.nTopOneBuffID = 66;
    stage::SceneNode* boxRoot = screendoc::LoadScreen("MessageBox");
    ASSERT_NE(boxRoot, nullptr);
    MessageBoxLogic box;
    box.InitLogic("MessageBox");
    logic->registry[eUI_MessageBox] = &box;
    role->IsOpenTourn(false);
    Click("Button_TopOne");
    // The real message box is used, so its title shows whether it was filled; string 57 is the
    // "warm" expected after the second click.
    EXPECT_NE(FindDeep(boxRoot, "Label_Title")->GetComponent<stage::TextLabel>()->Text(), "warm")
        << "nothing without the tournament switch";
    role->IsOpenTourn(true);
    Click("Button_TopOne");
    EXPECT_EQ(FindDeep(boxRoot, "Label_Title")->GetComponent<stage::TextLabel>()->Text(), "warm");
    EXPECT_EQ(FindDeep(boxRoot, "Label_MessageInfo")->GetComponent<stage::TextLabel>()->Text(), "strong");
    // The box is local to this test, so its row is removed before the box goes out of scope.
    logic->registry.erase(eUI_MessageBox);
    CAltarBuffTable::m_instance = nullptr;
}

// The skin's two callbacks reach the HUD through its row of the skin
// switch: the visible one runs each time the panel is switched on.
TEST_F(GameMainLogicTest, TheSkinSwitchsRowInstallsBothCallbacksOnTheHud) {
    // Fills the skin's list of followers; the main screen's entry is then called by itself, with
    // callbacks that only record.
    worldskin::InstallFollowers();
    int visible = 0;
    std::vector<std::string> shown;
    Skin::Followers().mainScreen([&](stage::SceneNode* go, bool b) { shown.push_back(go->Name() + (b ? "1" : "0")); },
                                 [&] { ++visible; });
    // The followers are static, so they are emptied as soon as this one has been called, before
    // any check can end the test.
    Skin::Followers() = {};
    hudLogic.SetVisible(true);
    hudLogic.SetVisible(false);
    // One show and one hide ran, and the hide did not call it.
    EXPECT_EQ(visible, 1);
    hudLogic.VersionByServerControlCallback(root, true);
    // The first callback now answers the call that, without one installed, only writes a log line.
    EXPECT_EQ(shown, (std::vector<std::string>{"GameMain1"}));
}

}  // namespace
