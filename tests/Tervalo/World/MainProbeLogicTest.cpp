// The exploration HUD on its shipped document: the percentage, the random
// adventure's hidden parts, the full-exploration line and tips, the map
// entry, the level-gift layout, the return to town (request 53, the paid
// confirmation, reply 1084 held and applied, the 2-second wait) and the
// advert buff reply. Then the big minimap (mapping, markers, forms,
// re-centring, border, picture, fog mask) and the burst tip.

#include <gtest/gtest.h>

#include <chrono>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "MapGenerator/MeshGenerator.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/AlphaTween.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PositionTween.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextureImage.h"
#include "Stage/render/PixelImage.h"
#include "Tervalo/Battle/MapFights.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/UI/Skin.h"
#include "Tervalo/World/WorldSkin.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Messages/Msg_C_S_ReturnMainCity.h"
#include "Tervalo/Messages/Msg_S_C_AckReturnMainCity.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AdsBuff.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CAdjustSceneInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/BoomBirthTipsLogic.h"
#include "Tervalo/Records/S_LevelGiftInfo.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/World/GameRandEventMgr.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CNpcTableFixture.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/CTaskTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkBuffer.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/UI/UICommon.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Tervalo/World/ReturnToTownSupport.h"

namespace {

// Drives the exploration HUD, the big minimap and the burst tip as controllers bound to loaded
// screen documents, then checks what they show, queue and change. The base fixture builds the
// small tables, the local player and the controllers, and registers the controllers so that they
// can reach one another; two derived fixtures add scene bounds and the burst screen. Requests are
// not answered by a server: tests read them from the outgoing message queue and hand replies
// straight to the controller. Much of the state sits in process-wide singletons, so setup and
// teardown reset it and tests put back the configuration they change.
constexpr std::int32_t kMap = 1001;

// The registry holds raw pointers to the controllers, while the unique_ptr members here own them.
// A test that replaces or destroys a controller must keep that in mind, because other screens
// reach it through the registry.
class ExplorationTest : public ::testing::Test {
protected:
    // Options is static, so it can be called while the members are still being built.
    ExplorationTest() : fx(Options()) {}
    static stage::WorldFixture::Options Options() {
        stage::WorldFixture::Options o;
        o.ui = true;
        return o;
    }
    // The order matters: old state is reset first, the services, message factory and components
    // are registered next, then the tables and the player are made, and the screens come last. The
    // message queue is emptied at the very end so that tests count only what they cause
    // themselves.
    void SetUp() override {
        ResetRegistry::ResetAll();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GameServices::Install();
        // The hub stands from start-up, as in the game.
        GameLogicManager::GetInstance();
        // Requests are created through this callback. Without it request 53 cannot be made, which
        // WithoutRequestFiftyThreeTheRoleIsNotMarkedTravelling relies on.
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        logic = std::make_shared<logictest::ScreenRows>();
        logictest::Install(logic);
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
        // These short texts are what the tests compare against. For example 237 and 238 open the
        // two full-exploration lists, 239 marks a finished one, 182 takes the map's name, 11 comes
        // before the missing silver and 355 is the advert reply's tip.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "11"}, {"m_strInfo", "nosilver"}},
            {{"m_nID", "57"}, {"m_strInfo", "warm"}},
            {{"m_nID", "58"}, {"m_strInfo", "pay {0} {1}"}},
            {{"m_nID", "182"}, {"m_strInfo", "enter {0}"}},
            {{"m_nID", "237"}, {"m_strInfo", "first:"}},
            {{"m_nID", "238"}, {"m_strInfo", "full:"}},
            {{"m_nID", "239"}, {"m_strInfo", "(done)"}},
            {{"m_nID", "355"}, {"m_strInfo", "cd"}},
        });
        tablefixture::Install<CItemTable, CItemTableFixture>(
            {{{"m_nID", "7"}, {"m_strName", "Gem"}}, {{"m_nID", "8"}, {"m_strName", "Ore"}},
             {{"m_nID", "9"}, {"m_strName", "Herb"}}});
        // Reward cells read as item*count, parted by a bar: "9*1" is one Herb, and "7*2|8*0" is
        // two Gems plus an Ore entry that counts zero on purpose. 77 is the plot played on first
        // entry and 6 is the level the burst fight takes. The town row, map 1, is where returns
        // land.
        tablefixture::Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>(
            {{{"m_nMapId", std::to_string(kMap)}, {"m_strMapName", "Vale"}, {"m_nFirstTaskID", "77"},
              {"m_strFirstFullExplore", "9*1"}, {"m_strFullExplore", "7*2|8*0"}, {"m_nRandMonsterMaxLevel", "6"}},
             {{"m_nMapId", "1"}, {"m_strMapName", "Town"}}});
        // Both stations lie in the town with different positions, so a bound return shows which
        // one was chosen. The first two numbers of the cell end up as the role's x and z.
        tablefixture::Install<CStationTable, CStationTableFixture>(
            {{{"m_nID", "1"}, {"m_nMapID", "1"}, {"m_vecRelivePos", "11|22|0"}},
             {{"m_nID", "5"}, {"m_nMapID", "1"}, {"m_vecRelivePos", "55|66|0"}}});
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        ASSERT_NE(role, nullptr);
        role->IsOpenRolePosLog(true);
        role->GetCharInfo().m_baseinfo->m_bFirstGame = false;
        // This controller never gets InitLogic, since the tests need just its queue of tips and
        // not a drawn screen.
        tips = std::make_unique<MessageTipsLogic>();
        logic->registry[eUI_MessageTips] = tips.get();
        probeRoot = screendoc::LoadScreen("MainProbe");
        mapRoot = screendoc::LoadScreen("BigMinimap");
        ASSERT_NE(probeRoot, nullptr);
        ASSERT_NE(mapRoot, nullptr);
        probe = std::make_unique<MainProbeLogic>();
        minimap = std::make_unique<BigMinimapLogic>();
        probe->InitLogic("MainProbe");
        minimap->InitLogic("BigMinimap");
        // The document is loaded before InitLogic is called with its name, the same order as for
        // the two screens above. The dialogue is then hidden, so a later IsShow proves that the
        // map entry opened it.
        ASSERT_NE(screendoc::LoadScreen("NpcChatDialog"), nullptr);
        dialog->InitLogic("NpcChatDialog");
        dialog->SetVisible(false);
        logic->registry[eUI_MainProbe] = probe.get();
        logic->registry[eUI_BigMinimap] = minimap.get();
        logic->registry[eUI_DoneBattle] = result.get();
        logic->registry[eUI_NpcChatDialog] = dialog.get();
        // Plot 77 needs a first line here, because the map row names it as the first task.
        tablefixture::Install<CTaskTable, CTaskTableFixture>(
            {{{"m_nID", "1"}, {"m_nPlotID", "77"}, {"m_nIndex", "1"}, {"m_strQuest", "Into the vale"}}});
        GameState::GetInstance().SetCurMapID(kMap);
        // The entry tip uses this flag up, so it is raised here for the first show of the HUD in a
        // test.
        MainProbeData::GetInstance().IsCanShowTips(true);
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
    }
    void TearDown() override {
        // The test's own screens go first: they were made under the hub and
        // the answers the reset takes back.
        probe.reset();
        minimap.reset();
        result.reset();
        dialog.reset();
        ResetRegistry::ResetAll();
        // The two-second test installs a clock source that reads a local variable of its own body.
        // Dropping the clock instance keeps that source from reaching the next test.
        stage::FrameClock::ResetInstance();
    }

    // Unlocks the map's record and sets its counts, returning the live record and not a copy. The
    // done count is written straight to the field, because going through SetExplore would run the
    // full-exploration check and set the done flags. The percentage on screen changes only after a
    // later Refeash.
    CMapInfo& Record(std::int32_t nDone, std::int32_t nMax) {
        WarOfFogDataInfo& fog = *role->GetCharInfo().m_waroffoginfo;
        fog.UnLock(kMap);
        CMapInfo& info = *fog.GetMapInfoPair(kMap);
        info.MaxCount(nMax);
        info.m_nDoneCount = nDone;
        return info;
    }
    stage::SceneNode* P(const std::string& name) { return probeRoot->FindChild(name); }
    stage::SceneNode* M(const std::string& name) { return mapRoot->FindChild(name); }
    std::string Text(const std::string& name) { return P(name)->GetComponent<stage::TextLabel>()->Text(); }
    std::vector<std::string> Tips() { return {tips->Queue().begin(), tips->Queue().end()}; }
    // One string per queued return request, in sending order, with the four flags written as 0 or
    // 1; "0100" means that just the second flag is set.
    static std::vector<std::string> SentFlags() { return returntest::QueuedReturnFlags(); }
    // The text in strInfo names the branch that moved the role, such as LastPos or BindRelivePos,
    // so a test can tell two kinds of return apart even when both land in the town.
    static std::vector<std::string> PosLogs() {
        std::vector<std::string> out;
        for (const auto* m : flowtest::QueuedRequests<Msg_C_S_ReqChangeMainRolePos>()) out.push_back(m->strInfo.Value());
        return out;
    }
    // Gives an empty string when nothing was queued, so a missing request shows up as a failed
    // comparison and back() is not called on an empty vector.
    static std::string LastPosLog() {
        const std::vector<std::string> logs = PosLogs();
        return logs.empty() ? std::string() : logs.back();
    }
    // The ids in del are those of single bag items, as AddItemByID returns them, and not item
    // table ids.
    Msg_S_C_AckReturnMainCity Reply(bool bCan, bool bBind, std::vector<std::int64_t> del = {}) {
        Msg_S_C_AckReturnMainCity r;
        r.bCanReturn = bCan;
        r.bReturnBindPos = bBind;
        r.nDelItemOnlyID = std::move(del);
        return r;
    }

    // Declared first so that the world is built before the controllers and outlives them; their
    // screens' nodes live in it.
    stage::WorldFixture fx;
    std::shared_ptr<logictest::ScreenRows> logic;
    // The battle result screen (its defeat animation, unloaded) and the NPC
    // dialogue (the map's first plot): the exploration reads and calls them.
    std::unique_ptr<DoneBattleLogic> result = std::make_unique<DoneBattleLogic>();
    std::unique_ptr<NpcChatDialogLogic> dialog = std::make_unique<NpcChatDialogLogic>();
    std::unique_ptr<MessageTipsLogic> tips;
    std::unique_ptr<MainProbeLogic> probe;
    std::unique_ptr<BigMinimapLogic> minimap;
    // Both roots are borrowed pointers into the loaded documents and are valid only while the
    // world stands.
    stage::SceneNode* probeRoot = nullptr;
    stage::SceneNode* mapRoot = nullptr;
    std::shared_ptr<CMainRole> role;
};

// ---- the exploration HUD

TEST_F(ExplorationTest, ThePercentageIsTruncatedCappedAndZeroWithoutAMaximum) {
    // The float is cut to a whole number before the call, so 99.9 gives 99 and the HUD cannot
    // claim completion early. The cap is ExploreText's own work: 130 is shown as 100%.
    EXPECT_EQ(MainProbeLogic::ExploreText(static_cast<std::int32_t>(100.0f)), "100%");
    EXPECT_EQ(MainProbeLogic::ExploreText(static_cast<std::int32_t>(99.9f)), "99%");
    EXPECT_EQ(MainProbeLogic::ExploreText(130), "100%");
    // A maximum of zero must not be divided by; the label falls back to 0%. The next record gives
    // 999 of 1000, which is 99.9 and shows as 99%.
    Record(5, 0);
    probe->Refeash();
    EXPECT_EQ(Text("Label_ExploreNum"), "0%");
    Record(999, 1000);
    probe->Refeash();
    EXPECT_EQ(Text("Label_ExploreNum"), "99%");
}

TEST_F(ExplorationTest, InsideARandomAdventureTheExplorationPartsAndBuffIconsGoButEventIconsStay) {
    Record(1, 10);
    role->SetSpeEventID(0, 3);
    probe->Refeash();
    // The parts are checked as visible first, otherwise finding them hidden inside the adventure
    // would prove nothing.
    for (const char* name : {"Label_ExploreNum", "Button_Pack", "Button_ZhenRong", "Button_Return", "Button_Hero",
                             "Labeel_FirstFull", "Labeel_Full"})
        EXPECT_TRUE(P(name)->ActiveSelf()) << name;
    GameState::GetInstance().CurRandAdventureID(4);
    probe->Refeash();
    for (const char* name : {"Label_ExploreNum", "Button_Pack", "Button_ZhenRong", "Button_Return", "Button_Hero",
                             "Labeel_FirstFull", "Labeel_Full"})
        EXPECT_FALSE(P(name)->ActiveSelf()) << name;
    // An event's icon is a child of the grid named after the event id, here the 3 set above.
    stage::SceneNode* event = P("Grid")->FindChild("3");
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(event->ActiveSelf()) << "the special event keeps its icon";
}

TEST_F(ExplorationTest, TheFullLineLeavesATrailingMarkWhenTheLastEntryCountsZero) {
    const auto row = CWorldMapCfgTable::Instance()->GetWorldMapCfgPair(kMap);
    // From "7*2|8*0" the first entry gives Gem+2 and a separator, because another entry follows.
    // That second entry counts zero and writes nothing, so the separator stays at the end.
    EXPECT_EQ(MainProbeLogic::FullExploreList(*row), "full:Gem+2、");
    CMapInfo& info = Record(10, 10);
    info.bDoneFullExplore(true);
    probe->Refeash();
    const std::string line = Text("Labeel_Full");
    EXPECT_NE(line.find("full:Gem+2、(done)"), std::string::npos) << line;
}

TEST_F(ExplorationTest, FullExplorationWhileCoveredQueuesTheTipsForTheNextStateSwitchOnce) {
    // The HUD has to be hidden before the record is completed, since that is what sends the tips
    // to the waiting list and not straight to the tip queue.
    probe->SetVisible(false);  // another screen covers the HUD
    CMapInfo& info = Record(9, 10);
    const std::int32_t bagBefore = role->GetItemCount(7);
    info.m_nDoneCount = 10;
    // SetExplore is the step that notices 10 of 10. It sets both done flags, and through the HUD's
    // watch the two reward texts are put on the waiting list. Unlike the HUD's line, the tip for
    // the full reward carries no trailing separator.
    info.SetExplore(10);  // the record's own check, through the screen's watch
    EXPECT_TRUE(info.bDoneFirstFullExplore());
    EXPECT_TRUE(info.bDoneFullExplore());
    EXPECT_EQ(probe->WaitStringTips(), (std::vector<std::string>{"first:Herb+1", "full:Gem+2"}));
    EXPECT_TRUE(Tips().empty()) << "the HUD is covered";
    // Calling the check again must add nothing: the done flags set above stop a second pair of
    // tips.
    probe->CheckFullExplore(kMap);
    EXPECT_EQ(probe->WaitStringTips().size(), 2u) << "the flags are set once";
    // Moves the waiting texts to the tip queue in their order and empties the list, so a later
    // state switch cannot show them again.
    probe->ShowFullExploreTips();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"first:Herb+1", "full:Gem+2"}));
    EXPECT_TRUE(probe->WaitStringTips().empty());
    EXPECT_EQ(role->GetItemCount(7), bagBefore) << "no item reaches the bag";
}

TEST_F(ExplorationTest, MapEntryPlaysTheFirstDialogueOnceAndTheTipOncePerFlag) {
    CMapInfo& info = Record(0, 10);
    auto* tween = P("Label_EnterMapInfo")->AddComponent<stage::AlphaTween>();
    // The factor is put at its end value so that the restart on map entry is visible as a drop to
    // 0.
    tween->SetTweenFactor(1.0f);
    probe->SetVisible(true);
    EXPECT_TRUE(info.IsDoneFirstTask());
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(dialog->CurTaskID(), 77);
    EXPECT_EQ(Text("Label_EnterMapInfo"), "enter Vale");
    EXPECT_FALSE(MainProbeData::GetInstance().IsCanShowTips());
    EXPECT_EQ(tween->TweenFactor(), 0.0f) << "the alpha tween starts over";
    // The label is blanked by hand; if it is still blank after the next show, the entry tip was
    // not written again.
    P("Label_EnterMapInfo")->GetComponent<stage::TextLabel>()->SetText("");
    dialog->Close();
    probe->SetVisible(false);
    probe->SetVisible(true);
    EXPECT_FALSE(dialog->IsShow()) << "the first plot plays once";
    EXPECT_EQ(Text("Label_EnterMapInfo"), "") << "the tip waits for the flag";
    MainProbeData::GetInstance().IsCanShowTips(true);  // as an adventure map's entry sets it
    probe->SetVisible(true);
    EXPECT_EQ(Text("Label_EnterMapInfo"), "enter Vale");
}

TEST_F(ExplorationTest, TheLevelGiftButtonSitsBesideTheMinimapOrFurtherOut) {
    LogicCommon::IsOpenRc(true);
    // The gift data and the switch above are set before the button's place is checked. Refeash and
    // CheckPos both place the button: x is -100 with the minimap hidden and -332 with it shown,
    // which leaves room for the map.
    S_LevelGiftInfo gift;
    gift.nID = 3;
    LevelRewardData::GetInstance().InitGiftData(gift);
    Record(0, 10);
    minimap->SetVisible(false);
    probe->Refeash();
    EXPECT_EQ(P("Button_LevelReward")->GetPlacement().LocalPosition().x, -100.0f);
    minimap->SetVisible(true);
    probe->CheckPos();
    EXPECT_EQ(P("Button_LevelReward")->GetPlacement().LocalPosition().x, -332.0f);
    LogicCommon::IsOpenRc(false);
}

// Every caller's case, with its flags as "0"/"1" in order; the advert flow's
// calls go the same way (the main town HUD's is its click's case, the land
// change's return the map entering's).
TEST_F(ExplorationTest, RequestFiftyThreeCarriesItsFourFlagsAndTakesNoLock) {
    const std::vector<std::array<bool, 4>> cases{{false, false, false, false}, {true, false, false, false},
                                                 {true, true, false, false},   {false, false, true, false},
                                                 {false, false, false, true},  {true, true, false, true}};
    for (const auto& c : cases) probe->ReqReturnMainCity(c[0], c[1], c[2], c[3]);
    // Six requests go out in a row although the first already marks the role as travelling, so
    // neither that mark nor a network lock holds back a later request.
    EXPECT_EQ(SentFlags(), (std::vector<std::string>{"0000", "1000", "1100", "0010", "0001", "1101"}));
    EXPECT_TRUE(role->m_bIsFlyMap);
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(ExplorationTest, TheOkButtonSendsAtOnceWithoutAReturnItemAndTipsTheMissingSilver) {
    CommonXML& xml = CommonXML::Instance();
    const std::int32_t item = xml.m_nReturnCityItemID;
    // An id of 0 stands for no return item configured, and the OK button then sends the request
    // without asking. The configured id is put back right after, as the configuration is shared by
    // the whole process.
    xml.m_nReturnCityItemID = 0;
    probe->Button_RerurnOKOnButtonClick(nullptr);
    EXPECT_EQ(SentFlags(), (std::vector<std::string>{"0000"}));
    xml.m_nReturnCityItemID = item;
    MsgMgrInstance::GetInstance().m_lstMsg.Clear();
    role->SetSliver(20, SKW_SET, false);
    // The argument is the player's answer to the payment question. With 20 silver the request is
    // withheld and the tip names the shortfall, the price less 20.
    probe->ReturnMainCityCallBack(true);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"nosilver" + std::to_string(xml.m_nReturnCityItemIDPrice - 20)}));
    EXPECT_TRUE(SentFlags().empty());
    // Holding exactly the price is enough. The paid request differs from the free one in its
    // second flag, "0100" against "0000".
    role->SetSliver(xml.m_nReturnCityItemIDPrice, SKW_SET, false);
    probe->ReturnMainCityCallBack(false);
    EXPECT_TRUE(SentFlags().empty()) << "no is ignored";
    probe->ReturnMainCityCallBack(true);
    EXPECT_EQ(SentFlags(), (std::vector<std::string>{"0100"}));
}

TEST_F(ExplorationTest, AReplyDuringTheDefeatAnimationIsHeldReplacedAndAppliedWhenTheResultCloses) {
    result->m_bWaitFailAnim = true;
    role->m_bIsFlyMap = true;
    // While the defeat animation runs a reply is stored and the handler returns false. There is
    // room for one reply, so the second takes the place of the first.
    EXPECT_FALSE(probe->OnMsgAckReturnMainCity(Reply(false, false)));
    EXPECT_FALSE(probe->OnMsgAckReturnMainCity(Reply(true, false)));
    EXPECT_TRUE(probe->HasHeldReturnReply());
    EXPECT_TRUE(role->m_bIsFlyMap) << "nothing applied yet";
    result->m_bWaitFailAnim = false;
    // A null reply means apply the held one. It returns true when there was one to apply and false
    // when there was not, as the last line of the test shows.
    EXPECT_TRUE(probe->OnMsgAckReturnMainCity(nullptr));
    EXPECT_FALSE(probe->HasHeldReturnReply());
    EXPECT_EQ(LastPosLog(), "MainProbeLogic-OnMsgAckReturnMainCity-LastPos")
        << "the later reply (a return) replaced the refusal";
    EXPECT_FALSE(probe->OnMsgAckReturnMainCity(nullptr)) << "none held";
}

TEST_F(ExplorationTest, ABoundReturnGoesToTheReliveStationOfTheQuestCount) {
    struct Case {
        std::int32_t nQuest;
        float x, z;
    };
    CommonXML::Instance().m_nReliveQuestID = 60;  // the bound station is the quest's state
    // Quest counts 0 and 1 both lead to station 1 and count 5 leads to station 5. For 5 the cell
    // "55|66|0" gives x 55 and z 66, while the height is 10 and does not come from the cell.
    for (const Case c : {Case{0, 11.0f, 22.0f}, Case{1, 11.0f, 22.0f}, Case{5, 55.0f, 66.0f}}) {
        GameQuestMgr::GetInstance().SetQuestCount(60, c.nQuest, false);
        // Emptied for each case so that the position text read below belongs to this reply and not
        // to the case before.
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        ASSERT_TRUE(probe->OnMsgAckReturnMainCity(Reply(true, true)));
        EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), 1);
        EXPECT_EQ(LastPosLog(), "MainProbeLogic-OnMsgAckReturnMainCity-BindRelivePos");
        const stage::Vector3 pos = role->GetCharInfo().m_baseinfo->m_vecPos;
        EXPECT_EQ(pos.x, c.x) << c.nQuest;
        EXPECT_EQ(pos.y, 10.0f);
        EXPECT_EQ(pos.z, c.z) << c.nQuest;
        // A bound return has no waiting time, unlike the return to the last position in the next
        // test.
        EXPECT_FALSE(probe->IsWaitReturnCity());
    }
}

TEST_F(ExplorationTest, AReturnToTheLastPositionWaitsTwoSecondsOnTheMonotonicClock) {
    std::int64_t ms = 1000;
    // The source reads ms by reference, so the test moves time by changing that variable. The wait
    // begins at 1000, still holds at 3000 and ends at 3001.
    stage::FrameClock::GetInstance().SetMonotonicSource([&] { return std::chrono::milliseconds(ms); });
    ASSERT_TRUE(probe->OnMsgAckReturnMainCity(Reply(true, false)));
    EXPECT_EQ(LastPosLog(), "MainProbeLogic-OnMsgAckReturnMainCity-LastPos");
    EXPECT_TRUE(probe->IsWaitReturnCity());
    ms += 2000;
    // Both frame times are passed as zero, so the end of the wait can come from the monotonic
    // clock alone.
    probe->UpdateUI(0.0f, 0.0f);
    EXPECT_TRUE(probe->IsWaitReturnCity()) << "exactly 2000 ms is still within the wait";
    ms += 1;
    probe->UpdateUI(0.0f, 0.0f);
    EXPECT_FALSE(probe->IsWaitReturnCity());
    EXPECT_FALSE(role->m_bIsFlyMap);
}

TEST_F(ExplorationTest, ARefusedReturnOnlyEndsTheTravelAndClosesThePanel) {
    probe->SetReturnCityInfoVisable(true);
    ASSERT_TRUE(P("Panel_ReturnCityInfo")->ActiveSelf());
    role->m_bIsFlyMap = true;
    GameState::GetInstance().SetCurMapID(kMap);
    // The bind flag is set here as well, to show that a refusal wins over it: the map stays the
    // same and no position request is queued.
    EXPECT_TRUE(probe->OnMsgAckReturnMainCity(Reply(false, true)));
    EXPECT_FALSE(role->m_bIsFlyMap);
    EXPECT_FALSE(P("Panel_ReturnCityInfo")->ActiveSelf());
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), kMap);
    EXPECT_TRUE(PosLogs().empty());
}

TEST_F(ExplorationTest, WithoutRequestFiftyThreeTheRoleIsNotMarkedTravelling) {
    // Takes away the callback that makes messages, so request 53 cannot be built. The HUD must
    // then log the error and leave the travel mark clear, since no reply would ever come to end
    // the travel.
    NetworkBuffer::ResetToDefaults();  // no message factory
    stage::LogCapture log;
    probe->ReqReturnMainCity(false, false, false, false);
    // Put back before the checks so that the factory is in place again whatever they find.
    NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
    EXPECT_FALSE(role->m_bIsFlyMap);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "no request 53"));
}

TEST_F(ExplorationTest, AReturnDropsTheListedBagItemsAndTheOkButtonUsesAHeldReturnItem) {
    const std::int64_t kept = role->AddItemByID(7, 1, eType_Pack, false);
    const std::int64_t spoil = role->AddItemByID(8, 1, eType_Pack, false);
    ASSERT_GT(spoil, 0);
    // The reply lists the Ore by its single-item id, so that item leaves the bag while the Gem,
    // which is not listed, stays.
    ASSERT_TRUE(probe->OnMsgAckReturnMainCity(Reply(true, false, {spoil})));
    EXPECT_EQ(role->GetItemCount(8), 0);
    EXPECT_EQ(role->GetItemCount(7), 1);
    EXPECT_GT(kept, 0);
    CommonXML& xml = CommonXML::Instance();
    const std::int32_t item = xml.m_nReturnCityItemID;
    // Item 7 is made the return item because one is still in the bag. The request then goes out at
    // once with "0000", the unpaid form, and the silver question is not asked.
    xml.m_nReturnCityItemID = 7;
    MsgMgrInstance::GetInstance().m_lstMsg.Clear();
    probe->Button_RerurnOKOnButtonClick(nullptr);
    EXPECT_EQ(SentFlags(), (std::vector<std::string>{"0000"})) << "the item in the bag pays, no question";
    xml.m_nReturnCityItemID = item;
}

TEST_F(ExplorationTest, TheScreenRegistryMakesTheThreeControllers) {
    stage::LogCapture quiet;  // the other screens find no roots here
    probe.reset();            // the registry's controller takes the routes
    AllUIDefines registry;
    EXPECT_NE(dynamic_cast<MainProbeLogic*>(registry.GetLogic(eUI_MainProbe)), nullptr);
    EXPECT_NE(dynamic_cast<BigMinimapLogic*>(registry.GetLogic(eUI_BigMinimap)), nullptr);
    EXPECT_NE(dynamic_cast<BoomBirthTipsLogic*>(registry.GetLogic(eUI_BoomBirthTips)), nullptr);
}

TEST_F(ExplorationTest, TheAdvertBuffReplyRefreshesTipsOrStaysSilentAndAlwaysReleasesTheLock) {
    struct Case {
        std::int32_t nResult;
        bool bRefresh;
        std::size_t nTips;
    };
    // Result 0 asks for a UI refresh, 3 shows text 355, and 7 does neither. The refresh flag, the
    // tips and the lock are set again for each case so that none of them carries over.
    for (const Case c : {Case{0, true, 0}, Case{3, false, 1}, Case{7, false, 0}}) {
        UIUpdate::Instance().NeedUpdateUI(false);
        tips->ClearlstTipsInfo();
        LogicCommonNet::IsLock(true);
        Msg_S_C_Ack_AdsBuff reply;
        reply.nResult = c.nResult;
        EXPECT_TRUE(probe->OnMsgAckAdsBuff(reply));
        EXPECT_EQ(UIUpdate::Instance().NeedUpdateUI(), c.bRefresh) << c.nResult;
        EXPECT_EQ(Tips().size(), c.nTips) << c.nResult;
        if (c.nTips) {
            EXPECT_EQ(Tips().front(), "cd");
        }
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.nResult;
    }
}

// The hero button's dot asks the roster: a fighting hero with points to
// spend lights it.
TEST_F(ExplorationTest, TheHeroButtonsDotFollowsTheRoster) {
    stage::SceneNode* button = P("Button_Hero");
    stage::SceneNode* dot = button->FindChild(UICommon::s_strAlert);
    // Makes the dot when the document has none, under the name ChangeAlert looks for. It is then
    // switched on, so that finding it off proves ChangeAlert did the work.
    if (dot == nullptr) dot = fx.GetWorld().CreateNode(UICommon::s_strAlert, button);
    dot->SetActive(true);
    probe->ChangeAlert();
    EXPECT_FALSE(dot->ActiveSelf()) << "no heroes";
    const GameHeroMgr::HeroPtr hero = rostertest::AddMainHero(1, 11, 20, 2, 0);
    ASSERT_NE(hero, nullptr);
    probe->ChangeAlert();
    EXPECT_FALSE(dot->ActiveSelf()) << "nothing to do";
    // Three unspent points light the dot while the hero keeps the state it was added with;
    // changing the state to eHS_Normal below puts it out although the points remain.
    hero->SetAddPoint(3);
    probe->ChangeAlert();
    EXPECT_TRUE(dot->ActiveSelf());
    EXPECT_TRUE(probe->ShowHeroAlert());
    hero->State(eHS_Normal);
    probe->ChangeAlert();
    EXPECT_FALSE(dot->ActiveSelf()) << "a resting hero's points wait";
}

// ---- the big minimap

// The skin switch's exploration row: the new skin hides the exploration
// HUD's pack, formation and hero buttons and the big minimap's view, the
// old one gives the view back.
TEST_F(ExplorationTest, TheNewSkinHidesTheFeatureButtonsAndTheMinimapsView) {
    // The skin reaches the screens through this list of followers, so it must be filled before
    // ChangeSkin is called.
    worldskin::InstallFollowers();
    Skin* skin = fx.GetWorld().CreateNode("Skin")->AddComponent<Skin>();
    MainProbeUI* ui = probe->GetMainProbeUI();
    stage::SceneNode* view = minimap->GetUI()->GetBigMinimapObject();
    ASSERT_NE(view, nullptr);
    skin->ChangeSkin(true);
    for (const stage::PushButton* button :
         {ui->GetButton_PackObject(), ui->GetButton_ZhenRongObject(), ui->GetButton_HeroObject()})
        EXPECT_FALSE(button->Node()->ActiveSelf()) << button->Node()->Name();
    EXPECT_FALSE(view->ActiveSelf());
    skin->ChangeSkin(false);
    EXPECT_TRUE(view->ActiveSelf());
    // The follower list is static and would outlive the screens made here, so it is emptied before
    // the skin goes back to its defaults.
    Skin::Followers() = {};
    Skin::ResetToDefaults();
}

// Gives the minimap tests round numbers: the scene runs from -50 to 150 in x and from 100 to 500
// in z, and the picture is 2048 on a side, so map positions run from -1024 to 1024. The bounds are
// shared state that some tests change further; setup writes them afresh each time.
class MinimapTest : public ExplorationTest {
protected:
    void SetUp() override {
        ExplorationTest::SetUp();
        CAdjustSceneInfo& bounds = CAdjustSceneInfo::Current();
        bounds.m_vecSceneMin = stage::Vector3{-50.0f, 0.0f, 100.0f};
        bounds.m_vecSceneSize = stage::Vector3{200.0f, 0.0f, 400.0f};
        Picture()->SetDimensions(2048, 2048);
    }
    stage::ImageSprite* Picture() { return M("Sprite_BigMinimap")->GetComponent<stage::ImageSprite>(); }
    stage::ClipPanel* Panel() { return M("ScrollView_BigMinimap")->GetComponent<stage::ClipPanel>(); }
};

TEST_F(MinimapTest, ScenePositionsMapOntoTheSquareAndAreClamped) {
    struct Case {
        float x, z, mx, my;
    };
    // Each axis is (position - minimum) / size * 2048 - 1024. For x 50 that is 100 / 200 = 0.5,
    // which gives 0. An x of 900 lies far outside and is held at 1024, and a z of -900 at -1024.
    for (const Case c : {Case{-50.0f, 100.0f, -1024.0f, -1024.0f}, Case{150.0f, 500.0f, 1024.0f, 1024.0f},
                         Case{50.0f, 300.0f, 0.0f, 0.0f}, Case{900.0f, -900.0f, 1024.0f, -1024.0f}}) {
        float mx = 7.0f;
        float my = 7.0f;
        ASSERT_TRUE(BigMinimapLogic::UpdatePos(c.x, c.z, mx, my));
        EXPECT_EQ(mx, c.mx) << c.x;
        EXPECT_EQ(my, c.my) << c.z;
    }
    // A size of zero would be a division by zero. The call returns false and leaves both outputs
    // alone, which the starting value of 7 makes visible.
    CAdjustSceneInfo::Current().m_vecSceneSize = stage::Vector3{0.0f};
    float mx = 7.0f;
    float my = 7.0f;
    EXPECT_FALSE(BigMinimapLogic::UpdatePos(1.0f, 1.0f, mx, my));
    EXPECT_EQ(mx, 7.0f) << "nothing is computed without bounds";
}

TEST_F(MinimapTest, MarkerSpritesFollowThePointTypeAndTheNpcRow) {
    // No cell names the altar type; the enumeration map learns it as the
    // table's own tests do.
    tablefixture::Install<CNpcTable, CNpcTableFixture>(
        {{{"m_nID", "40"}, {"m_strNPCType", "Altar"}}, {{"m_nID", "41"}, {"m_strNPCType", "ChuanSong"}}});
    CNpcTable::m_dicNPCType.Set("Altar", eNpc_NPCType::eNPCType_JiTan);
    using T = eMapPoint_MatchType;
    // A material's id is itself the sprite name. For a special NPC the table row decides: an altar
    // gives "4", a ChuanSong row gives "3", and so does id 99, which has no row. A type without a
    // marker gives an empty name and an error in the log.
    EXPECT_EQ(BigMinimapLogic::MarkerSprite(static_cast<int>(T::eMatchType_Material), 300), "300");
    EXPECT_EQ(BigMinimapLogic::MarkerSprite(static_cast<int>(T::eMatchType_SpecialNPC), 40), "4");
    EXPECT_EQ(BigMinimapLogic::MarkerSprite(static_cast<int>(T::eMatchType_SpecialNPC), 41), "3");
    EXPECT_EQ(BigMinimapLogic::MarkerSprite(static_cast<int>(T::eMatchType_SpecialNPC), 99), "3");
    EXPECT_EQ(BigMinimapLogic::MarkerSprite(static_cast<int>(T::eMatchType_None), 0), "17");
    stage::LogCapture log;
    EXPECT_EQ(BigMinimapLogic::MarkerSprite(static_cast<int>(T::eMatchType_TaskNpc), 0), "");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "错误的MapPoint类型!"));
}

TEST_F(MinimapTest, ThePlayerMarkerIsNamedByItsUidAndMovesWithTheRole) {
    minimap->SetVisible(true);  // the first show builds the markers
    const auto id = static_cast<std::int64_t>(role->GetUid());
    stage::SceneNode* marker = minimap->Marker(id);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Name(), std::to_string(role->GetUid()));
    // The far corner of the scene, (150, 500), maps to the far corner of the picture. Starting
    // there makes the jump back to the role's own place easy to see.
    minimap->UpdateMainRoleGameObject(role->GetUid(), 150.0f, 0.0f, 500.0f);
    EXPECT_EQ(marker->GetPlacement().LocalPosition().x, 1024.0f);
    EXPECT_EQ(marker->GetPlacement().LocalPosition().y, 1024.0f);
    // The role's frame puts it back where the role stands (the origin,
    // without a model: a quarter across, clamped below).
    role->Update(0.0f, 0.1f);
    EXPECT_EQ(marker->GetPlacement().LocalPosition().x, -512.0f);
    EXPECT_EQ(marker->GetPlacement().LocalPosition().y, -1024.0f);
    minimap->SetVisible(false);
    // A direct call still moves the marker on a hidden map, to 1024. The role's own frame that
    // follows leaves it there, so the check for a hidden map does not lie in this method.
    minimap->UpdateMainRoleGameObject(role->GetUid(), 150.0f, 0.0f, 500.0f);
    role->Update(0.1f, 0.1f);
    EXPECT_EQ(marker->GetPlacement().LocalPosition().x, 1024.0f) << "a hidden map's marker stays";
    // Finishing a point hides its marker and sets m_bHide, but the element stays in the list under
    // the same id.
    minimap->ProcessMapPoint(id);
    EXPECT_FALSE(marker->ActiveSelf()) << "a finished point's marker is hidden";
    EXPECT_TRUE(minimap->Elements().at(id).m_bHide);
}

TEST_F(MinimapTest, AStandingRolesMarkerPassComesBackForEachChangeItReads) {
    minimap->SetVisible(true);
    const std::uint64_t uid = role->GetUid();
    stage::SceneNode* marker = minimap->Marker(static_cast<std::int64_t>(uid));
    ASSERT_NE(marker, nullptr);
    // The pass skips its work while nothing it reads has changed. The steps below change one input
    // at a time, namely the marker, the clip offset, the picture's scale, the bounds and the
    // role's position, and check that the pass notices. An input left out of that comparison would
    // leave a stale marker or view.
    const auto pass = [&] { minimap->UpdateMainRoleGameObject(uid, 150.0f, 0.0f, 500.0f); };
    const auto markerX = [&] { return marker->GetPlacement().LocalPosition().x; };
    pass();
    ASSERT_EQ(markerX(), 1024.0f);
    const stage::Vector2 centred = Panel()->ClipOffset();
    // This counts placement changes across all nodes, so an equal count after the second pass
    // shows that not even the same position was written again.
    const std::uint64_t placements = stage::Placement::ChangeCount();
    pass();
    EXPECT_EQ(stage::Placement::ChangeCount(), placements) << "a standing pass changes nothing";

    marker->GetPlacement().SetLocalPosition(stage::Vector3{0.0f});
    pass();
    EXPECT_EQ(markerX(), 1024.0f) << "a moved marker is put back";
    Panel()->SetClipOffset(stage::Vector2{1.0f, 1.0f});
    pass();
    EXPECT_EQ(Panel()->ClipOffset(), centred) << "a scrolled picture is centred again";
    M("Sprite_BigMinimap")->GetPlacement().SetLocalScale(stage::Vector3{0.25f});
    pass();
    const stage::Vector2 rescaled = Panel()->ClipOffset();
    EXPECT_NE(rescaled, centred) << "the picture's new scale is centred";
    minimap->AdJustMainRolePos();
    EXPECT_EQ(Panel()->ClipOffset(), rescaled);
    // With the minimum at 50, the unchanged x of 150 is 100 / 200 across, which is 0 on the map.
    // The move to 250 then reaches the far edge at 1024.
    CAdjustSceneInfo::Current().m_vecSceneMin.x = 50.0f;
    pass();
    EXPECT_EQ(markerX(), 0.0f) << "new scene bounds place the marker afresh";
    minimap->UpdateMainRoleGameObject(uid, 250.0f, 0.0f, 500.0f);
    EXPECT_EQ(markerX(), 1024.0f) << "the role's move";

    // The large form leaves the offset to the player until the small form
    // comes back (the expand button shown again).
    M("Button_Minimap")->SetActive(false);
    pass();
    Panel()->SetClipOffset(stage::Vector2{1.0f, 1.0f});
    pass();
    EXPECT_EQ(Panel()->ClipOffset(), (stage::Vector2{1.0f, 1.0f}));
    M("Button_Minimap")->SetActive(true);
    minimap->UpdateMainRoleGameObject(uid, 250.0f, 0.0f, 500.0f);
    EXPECT_NE(Panel()->ClipOffset(), (stage::Vector2{1.0f, 1.0f}));
}

TEST_F(MinimapTest, TheLargeAndSmallFormsSizeThePanelAndPlaceTheHolder) {
    minimap->SetVisible(true);
    minimap->SetMinimapScale(true);
    const stage::Vector4 clip = Panel()->BaseClipRegion();
    EXPECT_EQ(clip.z, 700.0f);
    EXPECT_EQ(clip.w, 700.0f);
    // The large form is 700 by 700 and its holder goes to the fixed point (640, 360).
    EXPECT_EQ(minimap->vecPos, (stage::Vector3{640.0f, 360.0f, 0.0f}));
    EXPECT_EQ(M("Button_Close")->GetPlacement().LocalPosition().x, -308.0f);
    EXPECT_TRUE(minimap->IsShowBigMap());
    minimap->SetMinimapScale(false);
    EXPECT_FALSE(minimap->IsShowBigMap());
    const stage::Vector4 small = Panel()->BaseClipRegion();
    // In the small form the holder's centre lies half the panel plus 10 from the corner on both
    // axes; a panel 300 wide would give 160.
    EXPECT_EQ(minimap->vecPos, (stage::Vector3{small.z * 0.5f + 10.0f, small.w * 0.5f + 10.0f, 0.0f}));
}

TEST_F(MinimapTest, ReCentringCapsTheClipOffsetAtHalfTheOverhang) {
    // The role stands at the scene's origin: map x 1024, map y 0.
    CAdjustSceneInfo& bounds = CAdjustSceneInfo::Current();
    bounds.m_vecSceneMin = stage::Vector3{-200.0f, 0.0f, -100.0f};
    bounds.m_vecSceneSize = stage::Vector3{200.0f, 0.0f, 200.0f};
    minimap->SetVisible(true);
    Panel()->SetBaseClipRegion(stage::Vector4{0.0f, 0.0f, 300.0f, 300.0f});
    M("Sprite_BigMinimap")->GetPlacement().SetLocalScale(stage::Vector3{0.5f});
    minimap->AdJustMainRolePos();
    // At half scale the picture is 1024 wide and the panel shows 300 of it, so 724 hang over, 362
    // on each side. The role's 1024 scales to 512, which is held at 362 so that the view does not
    // run past the picture. In y the role is in the middle and the offset is 0.
    EXPECT_EQ(Panel()->ClipOffset().x, 362.0f);
    EXPECT_EQ(Panel()->ClipOffset().y, 0.0f);
}

TEST_F(MinimapTest, HidingMarksTheBorderAndTheNextScaleChangeRebuildsIt) {
    minimap->SetVisible(true);
    // Cleared by hand to show that a scale change rebuilds the border only when the flag asks for
    // it; hiding the map is what sets the flag again.
    minimap->NeedReBuildBorder = false;
    minimap->SetMinimapScale(false);
    EXPECT_FALSE(minimap->NeedReBuildBorder) << "not rebuilt while its flag is clear";
    minimap->SetVisible(false);
    EXPECT_TRUE(minimap->NeedReBuildBorder);
    minimap->SetMinimapScale(false);
    EXPECT_TRUE(minimap->NeedReBuildBorder) << "a 3D border without all its resources stays marked";
    EXPECT_EQ(minimap->BorderLineCount(), 0u);
}

TEST_F(MinimapTest, MarkersTakeTheScaleOfTheirForm) {
    CommonXML& xml = CommonXML::Instance();
    // The two forms get clearly different scales so that a marker left in the wrong one shows.
    // Both are set back to 1 at the end, as the configuration is shared.
    xml.m_fBigMapBtnScale = 2.0f;
    xml.m_fMapBtnScale = 0.5f;
    minimap->SetVisible(true);
    stage::SceneNode* marker = minimap->Marker(static_cast<std::int64_t>(role->GetUid()));
    ASSERT_NE(marker, nullptr);
    minimap->SetMinimapScale(true);
    EXPECT_EQ(marker->GetPlacement().LocalScale().x, 2.0f);
    minimap->SetMinimapScale(false);
    EXPECT_EQ(marker->GetPlacement().LocalScale().x, 0.5f);
    xml.m_fBigMapBtnScale = 1.0f;
    xml.m_fMapBtnScale = 1.0f;
}

// Outside a 2D generated scene: one line per border object that is not
// ground, from its position; all resources loaded clears the flag.
TEST_F(MinimapTest, TheBorderHasOneLinePerWallObject) {
    GeneratedMapHost& gen = SceneManager::GetInstance().GenMap();
    stage::SceneNode* holder = fx.GetWorld().CreateNode("MeshGenerator");
    auto* mesh = holder->AddComponent<MeshGenerator>();
    gen.m_MeshGenerator = stage::ComponentRef<MeshGenerator>(mesh);
    // Two walls at opposite corners and one ground object between them: the walls map to x -1024
    // and 1024, and the ground object must add no line.
    for (const auto& [x, z, ground] : {std::tuple{-50.0f, 100.0f, false}, std::tuple{0.0f, 0.0f, true},
                                       std::tuple{150.0f, 500.0f, false}}) {
        auto o = std::make_shared<MeshGenerator::MapGameObjeInfo>();
        o->m_vPos = stage::Vector3{x, 0.0f, z};
        o->m_GameObjType = ground ? MeshGenerator::BorderObjType_Ground : MeshGenerator::BorderObjType_Wall;
        mesh->m_lstBorderObjects.push_back(o);
    }
    // Set before the first show, because the rebuild flag is cleared only when the border is built
    // with its resources loaded.
    gen.bOnAllBorderResLoaded = true;
    minimap->SetVisible(true);
    EXPECT_EQ(minimap->BorderLineCount(), 2u);
    EXPECT_FALSE(minimap->NeedReBuildBorder);
    std::vector<float> xs;
    // Inactive children are passed over, so the comparison covers just the lines in use.
    for (const auto& line : M("Sprite_Bian")->Children())
        if (line->ActiveSelf()) xs.push_back(line->GetPlacement().LocalPosition().x);
    EXPECT_EQ(xs, (std::vector<float>{-1024.0f, 1024.0f}));
    minimap->SetMinimapScale(true);
    EXPECT_EQ(minimap->BorderLineCount(), 2u) << "not rebuilt until the screen is hidden";
    // The host belongs to a singleton while the generator belongs to this test's world, so the
    // reference is dropped before that world goes.
    gen.m_MeshGenerator = stage::ComponentRef<MeshGenerator>();
    gen.bOnAllBorderResLoaded = false;
}

// The role's frame on an exploration map builds the border once all the
// border resources are loaded, the map shown or not.
TEST_F(MinimapTest, TheRolesFrameBuildsTheBorderOnceItsResourcesAreLoaded) {
    GeneratedMapHost& gen = SceneManager::GetInstance().GenMap();
    stage::SceneNode* holder = fx.GetWorld().CreateNode("MeshGenerator");
    auto* mesh = holder->AddComponent<MeshGenerator>();
    gen.m_MeshGenerator = stage::ComponentRef<MeshGenerator>(mesh);
    auto wall = std::make_shared<MeshGenerator::MapGameObjeInfo>();
    wall->m_vPos = stage::Vector3{150.0f, 0.0f, 500.0f};
    wall->m_GameObjType = MeshGenerator::BorderObjType_Wall;
    mesh->m_lstBorderObjects.push_back(wall);
    // The border is drawn from the objects present even though loading has not finished, but the
    // rebuild flag then stays set so that the walls still to come are not lost.
    minimap->SetVisible(true);  // the first show draws the one wall
    minimap->SetVisible(false);
    ASSERT_EQ(minimap->BorderLineCount(), 1u);
    ASSERT_TRUE(minimap->NeedReBuildBorder);
    // The role's frame looks after the border in the exploration state only; the end of the test
    // switches to eGame to show the other side.
    GameState::GetInstance().SetGameState(GameState::eProbe);
    auto second = std::make_shared<MeshGenerator::MapGameObjeInfo>(*wall);
    second->m_vPos = stage::Vector3{-50.0f, 0.0f, 100.0f};
    mesh->m_lstBorderObjects.push_back(second);

    role->Update(0.0f, 0.1f);
    EXPECT_EQ(minimap->BorderLineCount(), 1u) << "the resources are still loading";
    EXPECT_TRUE(minimap->NeedReBuildBorder);
    gen.bOnAllBorderResLoaded = true;
    role->Update(0.1f, 0.1f);
    // The count is 2 and not 3: a rebuild replaces the line drawn on the first show instead of
    // adding to it.
    EXPECT_EQ(minimap->BorderLineCount(), 2u) << "rebuilt with both walls";
    EXPECT_FALSE(minimap->NeedReBuildBorder);

    // In town the frame leaves the border alone.
    minimap->NeedReBuildBorder = true;
    GameState::GetInstance().SetGameState(GameState::eGame);
    role->Update(0.2f, 0.1f);
    EXPECT_TRUE(minimap->NeedReBuildBorder);
    gen.m_MeshGenerator = stage::ComponentRef<MeshGenerator>();
    gen.bOnAllBorderResLoaded = false;
}

TEST_F(MinimapTest, AMissingSceneIsLoggedAndTheSceneAtlasIsMade) {
    stage::LogCapture log;
    // No scene row was installed, so the lookup fails and is logged. The atlas node is still made
    // under the picture, named after the current scene id.
    minimap->ChangeBigMiniMap();
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "The Scene no Find Id="));
    ASSERT_NE(minimap->CurAtlas(), nullptr);
    const std::string atlas = "Scene-" + std::to_string(SceneManager::GetInstance().GetCurSceneID()) + "_Atlas";
    EXPECT_NE(M("Sprite_BigMinimap")->FindChild(atlas), nullptr);
    EXPECT_EQ(minimap->CurAtlas()->Name(), atlas);
}

// The fog of war's mask reaches the minimap through the row the game fills; it is
// shown with the texture, but not on the pet map (nor the treasure house).
TEST_F(MinimapTest, TheFogMaskTakesTheTextureAndHidesOnThePetMap) {
    auto* image = M("Texture_Mask")->AddComponent<stage::TextureImage>();
    auto mask = std::make_shared<stage::PixelImage>(4, 4, stage::PixelFormat::RGBA32, false, "FogMask");
    M("Texture_Mask")->SetActive(false);
    // Goes through the fog's own row of callbacks and not through the minimap, which also proves
    // that the two are connected. The node was switched off first, so the call itself has to show
    // it.
    FogOfWar3D::Sources().changeMask(mask);
    EXPECT_TRUE(M("Texture_Mask")->ActiveSelf());
    EXPECT_EQ(image->Texture(), "FogMask");
    CommonXML& xml = CommonXML::Instance();
    const std::int32_t pet = xml.m_sPetCfg.nPetMapID;
    // Naming the current map as the pet map is enough to hide the mask, even though the same
    // texture arrives again.
    xml.m_sPetCfg.nPetMapID = kMap;
    FogOfWar3D::Sources().changeMask(mask);
    EXPECT_FALSE(M("Texture_Mask")->ActiveSelf());
    xml.m_sPetCfg.nPetMapID = pet;
}

// ---- the burst tip and the random events

class BurstTest : public ExplorationTest {
protected:
    void SetUp() override {
        ExplorationTest::SetUp();
        tipsRoot = screendoc::LoadScreen("BoomBirthTips");
        ASSERT_NE(tipsRoot, nullptr);
        tween = tipsRoot->FindChild("Sprite_Start")->AddComponent<stage::PositionTween>();
        boom = std::make_unique<BoomBirthTipsLogic>();
        boom->InitLogic("BoomBirthTips");
        logic->registry[eUI_BoomBirthTips] = boom.get();
        boom->SetVisible(false);
    }
    void TearDown() override {
        // Destroyed before the base teardown for the same reason as the other screens: it was made
        // under services that the reset takes back.
        boom.reset();
        ExplorationTest::TearDown();
    }
    stage::SceneNode* tipsRoot = nullptr;
    stage::PositionTween* tween = nullptr;
    std::unique_ptr<BoomBirthTipsLogic> boom;
};

TEST_F(BurstTest, TheStopFlagShowsTheTipWhoseTweenEndStartsTheMapFight) {
    role->m_bBoomStopMove = true;
    // The update works as a poll: it finds the stop flag on the role, clears it and shows the tip,
    // so one burst opens the tip once.
    boom->UpdateUI(0.0f, 0.0f);
    EXPECT_FALSE(role->m_bBoomStopMove);
    EXPECT_TRUE(boom->IsShow());
    // The end of the tween is fired by hand, so no animation time has to pass. The handler hides
    // the tip and starts a fight at level 6 from the map's row, with map point 0.
    tween->onFinished.Invoke();
    EXPECT_FALSE(boom->IsShow());
    EXPECT_EQ(MapFights::GetInstance().CurRandMonsterID(), 6) << "the row's highest random level";
    EXPECT_EQ(GameState::GetInstance().CurMapPointID(), 0);
}

TEST_F(BurstTest, WithoutAWorldMapRowTheTipHidesAndNoFightStarts) {
    // Map 4242 has no row, so there is no level to fight at. The tip must still close, and the
    // monster id stays at -1, which stands for no fight.
    GameState::GetInstance().SetCurMapID(4242);
    boom->SetVisible(true);
    boom->DoneBoom();
    EXPECT_FALSE(boom->IsShow());
    EXPECT_EQ(MapFights::GetInstance().CurRandMonsterID(), -1);
}

TEST_F(BurstTest, TheOpenMapCheckNeedsAnUnlockedRecordAndClearKeepsNoHero) {
    EXPECT_FALSE(GameRandEventMgr::CheckOpenMapInfo(kMap)) << "no record";
    CMapInfo& info = Record(0, 1);
    EXPECT_TRUE(GameRandEventMgr::CheckOpenMapInfo(kMap));
    // The record still exists after this, so the check has to look at its unlock state and not
    // just for its presence.
    info.UnLock(false);
    EXPECT_FALSE(GameRandEventMgr::CheckOpenMapInfo(kMap));
    GameRandEventMgr& events = GameRandEventMgr::GetInstance();
    events.OpenUI(true);
    // Clear drops the hero and the info text but leaves the open flag as it was, so a caller who
    // wants the screen closed has to lower that flag separately.
    events.Clear();
    EXPECT_EQ(events.GetHero(), nullptr);
    EXPECT_TRUE(events.OpenUI()) << "the flags stay";
    EXPECT_EQ(events.GetInfo(), "");
}

}  // namespace
