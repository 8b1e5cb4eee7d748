// The battle result screen on its shipped document: the start and the
// delayed show, the result exchange by fight kind, the close and its
// 10-second wait, the defeat and the relive, the change back to the map,
// the hero cells and the booty (materials, drops, grid, tips in town and
// the fought map point).
#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Battle/MapFights.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/PlayerData/CPack.h"
#include "TervaloUtil/Tables/CDropItemElement.h"
#include "Tervalo/Messages/MSG_S_C_AckBattleResult.h"
#include "Tervalo/Messages/Msg_S_C_AckFightResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqBattleResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx1.h"
#include "Tervalo/Messages/Msg_C_S_ReturnMainCity.h"
#include "Tervalo/Messages/Msg_S_C_AckReturnMainCity.h"
#include "Tervalo/ServerFight/DoneBattleNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Utilites/Core/HostSlot.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CExp_HeroTableFixture.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CMapPointTableFixture.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/CTaskTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Creatures/FightModeSupport.h"
#include "tests/Tervalo/Battle/MainBattleTestSupport.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"

namespace {

using mainbattletest::MainBattleFixture;

// Maps 40 and 1 get rows in the world map table in SetUp. 77 has to stay out of it, because
// several tests count on that lookup finding nothing.
constexpr std::int32_t kVale = 40;   // an exploration map with a row
constexpr std::int32_t kTown = 1;    // the main city
constexpr std::int32_t kWild = 77;   // a map without a row

// Each test gets its own screen, tables and an empty send queue. The tests drive the screen by
// direct calls and read the outcome from public fields, the queued messages and the tips.
class DoneBattleTest : public MainBattleFixture {
protected:
    void SetUp() override {
        MainBattleFixture::SetUp();
        // Tests compare the filled-in texts: 11 is a prefix ("short by 3"), 178 takes the
        // experience ("+50 exp"), and 255 takes an item name and a count.
        Strings({{"11", "short by "}, {"178", "+{0} exp"}, {"255", "got {0} x{1}"}});
        // Row 2001 is the only one of type Equip, so it lands in the equipment list by its unique
        // id, while the other drops are counted by item id. Row 3 is the training points, which
        // the screen keeps in m_nGetLiLian.
        tablefixture::Install<CItemTable, CItemTableFixture>(
            {{{"m_nID", "0"}, {"m_strName", "Coin"}},
             {{"m_nID", "2"}, {"m_strName", "Ore"}},
             {{"m_nID", "3"}, {"m_strName", "Training"}},
             {{"m_nID", "7"}, {"m_strName", "Gem"}},
             {{"m_nID", "9"}, {"m_strName", "Herb"}},
             {{"m_nID", "2001"}, {"m_strName", "Axe"}, {"m_strType", "Equip"}}});
        // Scene 400 is also the scene of both map points installed below, which ties points 600
        // and 601 to the vale.
        tablefixture::Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>(
            {{{"m_nMapId", std::to_string(kVale)}, {"m_nSceneID", "400"}, {"m_nFightBack", "-2"}},
             {{"m_nMapId", std::to_string(kTown)}, {"m_nSceneID", "100"}, {"m_nFightBack", "0"}}});
        // The x values 11 and 55 differ so that a position request shows which station was picked.
        // Both stations lie on map 1, so a relive ends in kTown.
        tablefixture::Install<CStationTable, CStationTableFixture>(
            {{{"m_nID", "1"}, {"m_nMapID", "1"}, {"m_vecRelivePos", "11|22|0"}},
             {{"m_nID", "5"}, {"m_nMapID", "1"}, {"m_vecRelivePos", "55|66|0"}}});
        // Point 600 has a refresh time and a leave talk; 601 has neither and serves as the
        // negative case for both.
        tablefixture::Install<CMapPointTable, CMapPointTableFixture>(
            {{{"m_nID", "600"}, {"m_nSceneID", "400"}, {"m_nRefTime", "600"}, {"m_nLeaveTalkID", "31"}},
             {{"m_nID", "601"}, {"m_nSceneID", "400"}}});
        // With a maximum of 10 for both qualities, a hero set to level 10 counts as fully grown
        // whichever of the two it has.
        tablefixture::Install<CQualityTable, CQualityTableFixture>(
            {{{"m_nQuality", "0"}, {"m_nHeroMaxLv", "10"}}, {{"m_nQuality", "1"}, {"m_nHeroMaxLv", "10"}}});
        tablefixture::Install<CExp_HeroTable, CExp_HeroTableFixture>(
            {{{"m_nLevel", "2"}, {"m_nNeedExp", "200"}}, {{"m_nLevel", "11"}, {"m_nNeedExp", "900"}}});
        // The first game suppresses the result screen altogether, so it is off by default and only
        // the test about it turns it on.
        role->GetCharInfo().m_baseinfo->m_bFirstGame = false;
        role->IsOpenRolePosLog(true);
        // If the document fails to load, the fatal assertion leaves SetUp here and googletest
        // skips the test body, so nothing runs on a screen that has no widgets.
        ASSERT_NE(screendoc::LoadScreen("DoneBattle"), nullptr);
        done.InitLogic("DoneBattle");
        done.SetVisible(false);
        // The registry holds plain addresses of fixture members. It lets code that is not handed
        // the object, such as the static reply handlers, reach this very screen.
        logic->registry[eUI_DoneBattle] = &done;
        logic->registry[eUI_MainProbe] = &probe;
        // The place where the fight began. Closing the result returns here, which is why most
        // tests expect kVale afterwards.
        GameState::GetInstance().LastFlyMapID(kVale);
        GameState::GetInstance().LastFlyPos(stage::Vector3{3.0f, 0.0f, 4.0f});
        // Cleared last, so that tests comparing the whole queue see only what they caused
        // themselves.
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
    }
    // Puts back the process-wide state that the tests change, before the base fixture takes down
    // its own part. A flag or table left behind would change the outcome of whichever test runs
    // next.
    void TearDown() override {
        DoneBattleNet::ResetInstance();
        ArenaFightMgr::ResetInstance();
        // Win leaves its fight version in the shared manager, so it is set back to 1 here.
        SetVer(1);
        CommonDefine::m_bComCore = false;
        // The unary plus turns each captureless lambda into a plain function pointer. Without it
        // the lambdas have five different types, and the braced list could not be deduced.
        for (auto* reset : {+[] { CWorldMapCfgTable::m_instance = nullptr; }, +[] { CStationTable::m_instance = nullptr; },
                            +[] { CMapPointTable::m_instance = nullptr; }, +[] { CQualityTable::m_instance = nullptr; },
                            +[] { CExp_HeroTable::m_instance = nullptr; }})
            reset();
        MainBattleFixture::TearDown();
    }
    DoneBattleUI& View() { return *done.GetUI(); }
    // Gives the type numbers of the queued messages in sending order, so one comparison checks
    // which requests went out, their order and that nothing else was sent.
    std::vector<int> Numbers() {
        std::vector<int> out;
        const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
        for (int i = 0; i < queue.Count(); ++i) out.push_back(queue.Get(i)->m_sMsgHead.MsgType());
        return out;
    }
    // Plays a won fight up to the visible screen. Setting the type only arms the show; the update
    // carries it out, and zero elapsed time is enough. The version comes first because the choice
    // of requests depends on it.
    void Win(std::int32_t ver) {
        SetVer(ver);
        done.DoneBattleType(eDoneBattleType_Succed);
        done.UpdateUI(0.0f, 0.0f);
    }
    // The manager takes its settings as one text of four fields joined by "|". The other three are
    // read back and written unchanged, so only the version in front differs.
    void SetVer(std::int32_t ver) {
        const ServerFightMgrEx& m = ServerFightMgrEx::Instance();
        ServerFightMgrEx::Instance().InitServerDataEx(
            stage::NullableString(std::to_string(ver) + "|" + std::to_string(static_cast<int>(m.GetWaitType())) + "|" +
                                  std::to_string(static_cast<int>(m.GetOverType())) + "|" +
                                  std::to_string(m.GetSameActSkillConnectRate())));
    }
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test without a search through the rest of the tip.
    bool TipStarts(const std::string& prefix) {
        for (const std::string& t : Tips().Texts())
            if (t.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // Lists the visible cells as "position:name", leaving out hidden or destroyed ones. A cell is
    // named after its item id, or after the unique id for equipment: "1:7" is item 7 in the second
    // cell, "3:9001" a piece of equipment in the fourth.
    std::vector<std::string> CellNames() {
        std::vector<std::string> out;
        for (const auto& [pos, ref] : done.RewardCells())
            if (ref.Get() && ref.Get()->ActiveSelf()) out.push_back(std::to_string(pos) + ":" + ref.Get()->Name());
        return out;
    }

    DoneBattleLogic done;
    MainProbeLogic probe;
};

// ---- the start and the show

TEST_F(DoneBattleTest, TheTypeArmsTheShowForTheNextUpdateAndAnsweredGiveUpIsNo) {
    // Max stands for "no result yet".
    EXPECT_EQ(done.DoneBattleType(), eDoneBattleType_Max);
    EXPECT_FALSE(done.IsShow());
    done.DoneBattleType(eDoneBattleType_Succed);
    EXPECT_EQ(done.DoneBattleType(), eDoneBattleType_Succed);
    EXPECT_EQ(done.m_fDelayedShowEndFight, 0.0f) << "no after-fight cut scene: shown on the next update";
    EXPECT_FALSE(done.IsShow());
    done.UpdateUI(0.0f, 0.0f);
    EXPECT_TRUE(done.IsShow());
    EXPECT_TRUE(Shown(View().GetDoneBattleSuccedObject()));
    EXPECT_FALSE(Shown(View().GetDoneBattleFailureObject()));
    // Once shown, the delay goes to -1, which means that no show is pending; 0 above meant due at
    // the next update.
    EXPECT_EQ(done.m_fDelayedShowEndFight, -1.0f);
}

TEST_F(DoneBattleTest, ADefeatDuringAnArenaFightClearsTheArenaFlag) {
    // No update follows, so the flag must fall in the call that sets the type and not in the later
    // show.
    ArenaFightMgr::Instance().IsArenaFight(true);
    done.DoneBattleType(eDoneBattleType_Failure);
    EXPECT_FALSE(ArenaFightMgr::Instance().IsArenaFight());
}

TEST_F(DoneBattleTest, DuringTheFirstGameTheScreenNeverShowsAndTheMapChangesAtOnce) {
    role->GetCharInfo().m_baseinfo->m_bFirstGame = true;
    // A map without a row changes by number alone and sends no position request, so the queue can
    // be expected to stay empty. Version 3 would otherwise have sent 328 and 45.
    GameState::GetInstance().LastFlyMapID(kWild);
    Win(3);
    EXPECT_FALSE(done.IsShow());
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), kWild);
    EXPECT_TRUE(Numbers().empty());
}

// ---- the victory by fight kind

TEST_F(DoneBattleTest, ASimulatedVictorySendsItsRequestsByTheFightServerVersion) {
    struct Case {
        std::int32_t ver;
        std::vector<int> sent;
    };
    // A map fight that is no replay needs verification: 235 by the version.
    for (const Case& c : {Case{3, {328, 45}}, Case{2, {235, 328, 45}}, Case{1, {235, 45}}, Case{0, {235, 45}}}) {
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        // Set before the win, since the result request carries the point that was fought over.
        done.m_nElementPointID = 601;
        Win(c.ver);
        EXPECT_EQ(Numbers(), c.sent) << "version " << c.ver;
        EXPECT_TRUE(done.m_bWaitServerResult);
        // 0 means that the wait for the reply has just started; -1 would mean that no wait is
        // running.
        EXPECT_EQ(done.m_fWaitResultTime, 0.0f);
        ASSERT_FALSE(Sent<Msg_C_S_ReqBattleResult>().empty());
        EXPECT_EQ(Sent<Msg_C_S_ReqBattleResult>().back()->nElementPointID, 601);
    }
}

TEST_F(DoneBattleTest, ABurstFightReportsTheBurstOnlyWithoutAMapPoint) {
    GameState& shared = GameState::GetInstance();
    shared.StartBoom(true);
    // The screen's own burst mark is separate from the shared one set above. Both are on here, yet
    // point 601 takes precedence and the request reports no burst.
    done.m_bBoomFight = true;
    done.m_nElementPointID = 601;
    Win(3);
    EXPECT_FALSE(Sent<Msg_C_S_ReqBattleResult>().back()->bStartBoom);
    EXPECT_FALSE(shared.StartBoom()) << "the map point clears the map's burst";

    MsgMgrInstance::GetInstance().m_lstMsg.Clear();
    done.m_bBoomFight = true;
    // Same mark, but no point. The shared burst was cleared by the first half, so the true value
    // below can come only from the screen's own mark.
    done.m_nElementPointID = 0;
    done.ReqResult(false);
    EXPECT_TRUE(Sent<Msg_C_S_ReqBattleResult>().back()->bStartBoom);
}

TEST_F(DoneBattleTest, ACartVictoryTakesTheBootyFromTheReplayWithItsTrainingPoints) {
    fightmodes::Cart(true);
    // The manager hands out its replay drops as a const view only; the cast lets the test fill
    // them without playing a real replay.
    auto& replay = const_cast<stage::OrderedMap<std::int32_t, std::int32_t>&>(ArenaFightMgr::Instance().DropMaterial());
    // Key 3 is the training points' id, so the 40 goes to m_nGetLiLian and takes the first cell.
    // The five of item 2 follow in the second, giving "0:3" and "1:2".
    replay.Set(3, 40);
    replay.Set(2, 5);
    Win(3);
    EXPECT_TRUE(Numbers().empty()) << "a replayed fight sends no request";
    EXPECT_EQ(done.m_nGetLiLian, 40);
    EXPECT_EQ(View().GetLabel_GetExpObject()->Text(), "40");
    EXPECT_EQ(CellNames(), (std::vector<std::string>{"0:3", "1:2"}));
    // Emptied first, so that the tip found below must come from ShowDropTips.
    Tips().clear();
    done.ShowDropTips();
    EXPECT_TRUE(TipStarts("Training")) << "the training points' tip in town";
}

// ---- closing a victory

TEST_F(DoneBattleTest, AVictoryClosedWhileTheResultIsOutWaitsForTheReplyOrTenSeconds) {
    done.m_nElementPointID = 601;
    Win(3);
    ASSERT_TRUE(done.m_bWaitServerResult);
    // While the result is outstanding, the click only records the wish to close in m_bNeedDone.
    // The map number stays at its unset value of -1.
    done.Button_DoneBattleOnButtonClick(nullptr);
    EXPECT_TRUE(done.m_bNeedDone);
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), -1) << "not closed yet";
    // The wait runs on the second argument; the first stays 0 throughout. 99 steps of 0.1 make 9.9
    // s, just under the limit.
    for (int i = 0; i < 99; ++i) done.UpdateUI(0.0f, 0.1f);
    EXPECT_NE(done.m_fWaitResultTime, -1.0f) << "still waiting at 9.9 s";
    EXPECT_TRUE(LogicCommonNet::IsLock());
    // This brings the total to about 10.1 s. The larger step clears the limit by a margin that the
    // rounding of a hundred float additions cannot eat up.
    done.UpdateUI(0.0f, 0.2f);
    EXPECT_EQ(done.m_fWaitResultTime, -1.0f);
    // The network lock is held for the whole wait and must be released by the timeout too, not
    // only by a reply.
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), kVale) << "closed: back on the start map";
}

TEST_F(DoneBattleTest, TheReplyClosesAFightThatThePlayerAlreadyClosed) {
    done.m_nElementPointID = 601;
    Win(3);
    // Closing needs both the click and the reply. The click comes first here, so the reply
    // finishes the job at once, without any further update.
    done.Button_DoneBattleOnButtonClick(nullptr);
    MSG_S_C_AckBattleResult reply;
    DoneBattleLogic::AckBattleResult(reply);
    EXPECT_FALSE(done.m_bWaitServerResult);
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), kVale);
    // The point is forgotten on closing, so that it cannot be reported again with the next fight.
    EXPECT_EQ(done.m_nElementPointID, 0);
    EXPECT_EQ(done.m_fWaitResultTime, -1.0f);
}

TEST_F(DoneBattleTest, TheServerRunFightsReplyAlsoClosesAFightThePlayerAlreadyClosed) {
    done.m_nElementPointID = 601;
    // This reply has to clear the element's unique id as well as its point, so both start out
    // non-zero.
    done.m_lElementOnlyID = 77;
    Win(3);
    ASSERT_TRUE(done.m_bWaitServerResult);
    EXPECT_EQ(done.m_fWaitResultTime, 0.0f);
    done.Button_DoneBattleOnButtonClick(nullptr);
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), -1) << "not closed yet";
    // The capture must exist before the reply is handled, or the logged line would be missed.
    stage::LogCapture log;
    Msg_S_C_AckFightResult reply;
    EXPECT_TRUE(DoneBattleLogic::AckServerFightResult(reply));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "ServerResult->DoneFight"));
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), kVale);
    EXPECT_FALSE(done.m_bWaitServerResult);
    EXPECT_EQ(done.m_fWaitResultTime, -1.0f);
    EXPECT_EQ(done.m_nElementPointID, 0);
    EXPECT_EQ(done.m_lElementOnlyID, 0u);
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

// ---- the map change

TEST_F(DoneBattleTest, TheMapChangeFollowsTheStartMapsRow) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // The vale has a row, so this change sets the map number and also reports the role's position,
    // exactly once.
    done.DoneFight();
    EXPECT_EQ(hub.CurMapID(), kVale);
    ASSERT_EQ(Sent<Msg_C_S_ReqChangeMainRolePos>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqChangeMainRolePos>()[0]->strInfo.Value(), "DoneBattle-ChangeMap-RelivePos");

    // Emptied so that the check for no position request covers the second change only.
    MsgMgrInstance::GetInstance().m_lstMsg.Clear();
    GameState::GetInstance().LastFlyMapID(kWild);
    done.ChangeMap(false);
    EXPECT_EQ(hub.CurMapID(), kWild);
    EXPECT_TRUE(Sent<Msg_C_S_ReqChangeMainRolePos>().empty()) << "without a row only the map number is set";
}

TEST_F(DoneBattleTest, TheAlternateModeReturnsToTheReliveStationOfTheReliveQuest) {
    CommonDefine::m_bComCore = true;
    // The quest id is read from the configuration, so the test follows whatever id is set there.
    const std::int32_t quest = CommonXML::Instance().m_nReliveQuestID;
    struct Case {
        std::int32_t state;
        float x;
    };
    // The quest's count selects the station: 1 gives station 1 (x 11) and 5 gives station 5 (x
    // 55). A count of 0 also ends at station 1.
    for (const Case& c : {Case{0, 11.0f}, Case{1, 11.0f}, Case{5, 55.0f}}) {
        GameQuestMgr::GetInstance().SetQuestCount(quest, c.state, false);
        // The queue is emptied on each round, so that index 0 below is this round's request and
        // not an earlier one.
        MsgMgrInstance::GetInstance().m_lstMsg.Clear();
        done.DoneFight();
        ASSERT_FALSE(Sent<Msg_C_S_ReqChangeMainRolePos>().empty()) << c.state;
        EXPECT_EQ(Sent<Msg_C_S_ReqChangeMainRolePos>()[0]->strInfo.Value(), "DoneBattle-ChangeMap-RelivePos");
        EXPECT_EQ(Sent<Msg_C_S_ReqChangeMainRolePos>()[0]->fPosX, c.x) << c.state;
        // The height does not come from the station row, which holds no 10.
        EXPECT_EQ(Sent<Msg_C_S_ReqChangeMainRolePos>()[0]->fPosY, 10.0f) << "placed at height 10";
    }
}

// ---- the defeat and the relive

TEST_F(DoneBattleTest, ADefeatSendsTheReturnToTownAtOnceAndHoldsItsReplyUntilTheAnimationEnds) {
    done.DoneBattleType(eDoneBattleType_Failure);
    done.UpdateUI(0.0f, 0.0f);
    EXPECT_TRUE(done.m_bWaitFailAnim);
    EXPECT_TRUE(Shown(View().GetDoneBattleFailureObject()));
    // The request is already queued while the defeat still plays; only the handling of its reply
    // has to wait.
    const auto sent = Sent<Msg_C_S_ReturnMainCity>();
    ASSERT_EQ(sent.size(), 1u);
    // A plain defeat sets bDie alone. bUseSilver is what marks the paid relive, so it must not
    // slip in here.
    EXPECT_TRUE(sent[0]->bDie);
    EXPECT_FALSE(sent[0]->bUseSilver);
    EXPECT_FALSE(sent[0]->bStuck);
    EXPECT_FALSE(sent[0]->bAds);
    done.CloseDoneBattle();
    EXPECT_FALSE(done.m_bWaitFailAnim);
}

TEST_F(DoneBattleTest, TheExplorationHoldsTheReturnReplyUntilTheDefeatAnimationEndsThenHidesTheScreen) {
    done.DoneBattleType(eDoneBattleType_Failure);
    done.UpdateUI(0.0f, 0.0f);
    ASSERT_TRUE(done.IsShow());
    // The reply allows the return and asks for the bound position, which leads to a relive station
    // instead of the place where the fight began.
    Msg_S_C_AckReturnMainCity reply;
    reply.bCanReturn = true;
    reply.bReturnBindPos = true;
    // False tells the caller that the reply was kept and not applied. The screen stays up and no
    // position is sent yet.
    EXPECT_FALSE(probe.OnMsgAckReturnMainCity(reply));
    EXPECT_TRUE(probe.HasHeldReturnReply());
    EXPECT_TRUE(done.IsShow()) << "the defeat still plays";
    EXPECT_TRUE(Sent<Msg_C_S_ReqChangeMainRolePos>().empty());

    // Ending the defeat releases the held reply. In this one call the screen is hidden, the
    // position is reported and the map becomes the station's map, 1.
    done.CloseDoneBattle();
    EXPECT_FALSE(probe.HasHeldReturnReply());
    EXPECT_FALSE(done.IsShow()) << "the return hides the result screen";
    ASSERT_FALSE(Sent<Msg_C_S_ReqChangeMainRolePos>().empty());
    EXPECT_EQ(Sent<Msg_C_S_ReqChangeMainRolePos>().back()->strInfo.Value(),
              "MainProbeLogic-OnMsgAckReturnMainCity-BindRelivePos");
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), kTown) << "at the relive station's map";

    // Without a defeat playing, a reply is applied at once.
    done.SetVisible(true);
    EXPECT_TRUE(probe.OnMsgAckReturnMainCity(reply));
    EXPECT_FALSE(done.IsShow());
}

TEST_F(DoneBattleTest, TheReliveForSilverChecksThePriceAndColoursIt) {
    const std::int32_t price = CommonXML::Instance().m_nReliveDiamond;
    // Three below the price, which must come back as the "3" in the tip. The click then sends
    // nothing.
    role->SetCharAttr(eCharAttr_Sliver, mainrole_slot::WithInt32(0, price - 3));
    done.InitBattleReliveInfo();
    EXPECT_EQ(View().GetLabel_DiamondCountObject()->Text(), "X" + std::to_string(price));
    EXPECT_EQ(View().GetLabel_DiamondCountObject()->GetColour(), CColor_Configure::Instance().getColorex(16));
    done.Button_DiamondReliveOnButtonClick(nullptr);
    ASSERT_FALSE(Tips().empty());
    EXPECT_EQ(Tips().back(), "short by 3");
    EXPECT_TRUE(Sent<Msg_C_S_ReturnMainCity>().empty());

    // Exactly the price is enough; the relive does not require anything to be left over.
    role->SetCharAttr(eCharAttr_Sliver, mainrole_slot::WithInt32(0, price));
    // The count and its colour are worked out in this call, so it is repeated after the attribute
    // changes: colour 16 when short, 1 when affordable.
    done.InitBattleReliveInfo();
    EXPECT_EQ(View().GetLabel_DiamondCountObject()->GetColour(), CColor_Configure::Instance().getColorex(1));
    done.Button_DiamondReliveOnButtonClick(nullptr);
    ASSERT_EQ(Sent<Msg_C_S_ReturnMainCity>().size(), 1u);
    EXPECT_TRUE(Sent<Msg_C_S_ReturnMainCity>()[0]->bUseSilver);
}

TEST_F(DoneBattleTest, ACartOrTournamentDefeatForgetsItsTargetAndReturnsToTown) {
    fightmodes::Cart(true);
    CartData& carts = CartData::GetInstance();
    carts.SetCartTargetDBID(44);
    // Put to false first, so that the true value below is the work of the button.
    carts.IsNeedShowCart(false);
    done.Button_DoneBattleFailureOnButtonClick(nullptr);
    EXPECT_EQ(carts.CartTargetDBID(), 0) << "the robbery target is forgotten";
    EXPECT_TRUE(carts.IsNeedShowCart()) << "the cart screen reopens in town";
    EXPECT_EQ(Sent<Msg_C_S_ReturnMainCity>().size(), 1u);
}

TEST_F(DoneBattleTest, AStateSwitchWithEveryHeroDeadRunsTheDefeatAction) {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // An empty roster would satisfy "every hero is dead" trivially, so the check needs at least
    // one hero.
    hub.SwitchGameStateUI(GameMain::eGame);
    EXPECT_TRUE(Sent<Msg_C_S_ReturnMainCity>().empty()) << "a roster without heroes lost no fight";
    // A single dead hero is now the whole roster, which makes the fight count as lost.
    AddHero(11, eHS_Dead);
    GameState::GetInstance().CurRandAdventureID(3);
    hub.SwitchGameStateUI(GameMain::eProbe);
    EXPECT_TRUE(Sent<Msg_C_S_ReturnMainCity>().empty()) << "a random adventure's map does not check";
    // -1 means that no random adventure is running. With that the exploration state checks the
    // heroes again, and the same switch now sends the return.
    GameState::GetInstance().CurRandAdventureID(-1);
    hub.SwitchGameStateUI(GameMain::eProbe);
    ASSERT_EQ(Sent<Msg_C_S_ReturnMainCity>().size(), 1u);
    EXPECT_TRUE(Sent<Msg_C_S_ReturnMainCity>()[0]->bDie);
    MsgMgrInstance::GetInstance().m_lstMsg.Clear();
    // The adventure is back on, but this time the switch goes to eGame, where it does not hold the
    // check back.
    GameState::GetInstance().CurRandAdventureID(3);
    hub.SwitchGameStateUI(GameMain::eGame);
    EXPECT_EQ(Sent<Msg_C_S_ReturnMainCity>().size(), 1u) << "the town checks whatever the adventure";
    // GameState is shared between tests, so the adventure id is put back to none.
    GameState::GetInstance().CurRandAdventureID(-1);
}

// ---- the hero cells

TEST_F(DoneBattleTest, TheHeroCellsShowTheFormationsExperience) {
    AddHero(11, eHS_Fight);
    AddHero(12, eHS_Fight);
    auto c = AddHero(13, eHS_Fight);
    c->SetLevel(10);  // its quality's maximum
    MSG_S_C_AckBattleResult reply;
    // The experience list is optional in the reply and has to be created before records can be
    // added.
    reply.sBattleHeroExp.emplace();
    CDoneBattleHeroLevelUp up;
    up.m_lOnlyID = 11;
    up.m_nAddExpValue = 50;
    up.m_bLevelUpSucc = true;
    reply.sBattleHeroExp->push_back(up);
    // Records are kept by hero id and the first one wins, so the hero stays at 50 and does not go
    // to 99 or 149.
    up.m_nAddExpValue = 99;  // the same hero again: the first record stays
    reply.sBattleHeroExp->push_back(up);
    done.AddBattleResult(&reply);
    ASSERT_EQ(done.AddHeroExp().Count(), 1);
    EXPECT_EQ(done.AddHeroExp().Get(11).m_nAddExpValue, 50);
    done.RefeashDoneBattleInfo(true);
    // Cells follow the order of the fighting heroes. This makes sure that cell 0 belongs to hero
    // 11, the only one with a record.
    ASSERT_EQ(GameHeroMgr::Instance().GetHeroListByState(eHS_Fight)->front()->OnlyID(), 11);
    EXPECT_EQ(done.GetHeroExpInfo(0)->Text(), "+50 exp");
    EXPECT_TRUE(Shown(done.GetHeroLvlUpBg(0)));
    // A fighting hero without a record still gets its text, with 0 as the amount.
    EXPECT_EQ(done.GetHeroExpInfo(1)->Text(), "+0 exp");
    EXPECT_FALSE(Shown(done.GetHeroLvlUpBg(1)));
    EXPECT_EQ(done.GetSliderHeroInfo(2)->Value(), 1.0f) << "at its quality's maximum level: full";
    // Three heroes fight but there are five cells. The spare ones stay visible with an empty bar
    // and no experience text.
    for (int n : {3, 4}) {
        EXPECT_TRUE(Shown(done.GetBattleHeroInfo(n)));
        EXPECT_EQ(done.GetSliderHeroInfo(n)->Value(), 0.0f);
        EXPECT_FALSE(Shown(done.GetHeroExpInfo(n)));
    }
    // Cells run from 0 to 4; an index beyond them gives null, which callers have to expect.
    EXPECT_EQ(done.GetBattleHeroInfo(5), nullptr);
}

// ---- the booty

TEST_F(DoneBattleTest, MaterialsDropsAndCountsFillTheBooty) {
    // The position in the list is the item id. So 5 of item 0 and 2 of item 2 are booty, the 40 at
    // position 3 becomes training points, and the zeros add nothing.
    done.AddArenaResult({5, 0, 2, 40, 0}, {});
    EXPECT_EQ(done.m_nGetLiLian, 40);
    ASSERT_EQ(done.DropItems().Count(), 2);
    EXPECT_EQ(done.DropItems().Get(0), 5);
    EXPECT_EQ(done.DropItems().Get(2), 2);

    done.ClearDrop();
    // Repeated drops of one item add up, 3 + 4 = 7. The id 65535 and counts of zero or less are
    // ignored, so one entry remains.
    done.AddDropItem(7, 3);
    done.AddDropItem(7, 4);
    done.AddDropItem(65535, 2);
    done.AddDropItem(9, 0);
    done.AddDropItem(9, -1);
    ASSERT_EQ(done.DropItems().Count(), 1);
    EXPECT_EQ(done.DropItems().Get(7), 7);
}

TEST_F(DoneBattleTest, DroppedIdsAreBagItemsFirstThenItemsTheServerAdded) {
    AddBagItem(2001, 9001);  // equipment in the bag
    AddBagItem(9, 9002);     // another bag item
    // Each call counts one more of item 7 as added by the server, so the count stands at 2 when
    // the reply arrives.
    done.AddDropItemTips(7, 1);
    done.AddDropItemTips(7, 1);
    MSG_S_C_AckBattleResult reply;
    reply.sBattleHeroExp.emplace();
    // An id is first looked up as a unique id in the bag: 9001 is equipment, 9002 is a piece of
    // item 9. The id 7 is not in the bag but has an item row, so it takes the noted count of 2.
    reply.nDropItemID = {9001, 9002, 7, 12345, 0};
    done.AddBattleResult(&reply);
    EXPECT_EQ(done.DropEquips(), (std::vector<std::int64_t>{9001}));
    EXPECT_EQ(done.DropItems().Get(9), 1);
    EXPECT_EQ(done.DropItems().Get(7), 2) << "the server's additions during the fight";
    EXPECT_FALSE(done.DropItems().ContainsKey(12345)) << "neither a bag item nor an item row";
    EXPECT_EQ(done.GetDropItemTipsCount(7), 0) << "the additions are forgotten after the reply";
}

TEST_F(DoneBattleTest, TheGridPlacesTrainingPointsItemsAndEquipmentAndHidesOlderCells) {
    for (int id : {7, 9, 2}) done.AddDropItem(id, 1);
    // No bag item has the unique id 0, so these three pieces find nothing to show and only the
    // three items get cells.
    for (int i = 0; i < 3; ++i) done.AddDropEquip(0);  // gone from the bag
    done.RefeashRewardItemInfo();
    ASSERT_EQ(done.RewardCells().Count(), 3) << "equipment gone from the bag takes no cell";

    done.ClearDrop();
    done.m_nGetLiLian = 40;
    done.AddDropItem(7, 1);
    done.AddDropItem(9, 2);
    AddBagItem(2001, 9001);
    done.AddDropEquip(9001);
    done.AddDropItem(2, 1);
    // Removes the counted items but keeps the training points and the equipment, as the cells
    // expected below show.
    done.ClearDropItem();
    done.AddDropItem(7, 1);
    done.AddDropItem(9, 2);
    done.RefeashRewardItemInfo();
    // Training points come first, then the items, then the equipment, although 9001 was added
    // before the items that are left.
    EXPECT_EQ(CellNames(), (std::vector<std::string>{"0:3", "1:7", "2:9", "3:9001"}));
    // An older cell at position 4 or beyond stays hidden.
    done.AddDropItem(2, 1);
    done.RefeashRewardItemInfo();
    ASSERT_EQ(CellNames().size(), 5u);
    // The previous fill used five cells. Now only two entries remain, so the cells from position 2
    // on must no longer be visible.
    done.ClearDropItem();
    done.RefeashRewardItemInfo();
    EXPECT_EQ(CellNames(), (std::vector<std::string>{"0:3", "1:9001"}));
}

TEST_F(DoneBattleTest, TheFoughtMapPointIsRemovedAndItsRefreshRecordedOnce) {
    MasterDataInfo* master = role->GetCharInfo().m_masterinfo;
    ASSERT_NE(master, nullptr);
    // Read before the call, so that the recorded end time can be checked against a narrow range.
    const std::int64_t now = CServerTime::Instance().GetNowTime(false);
    done.DelMonsterMapPoint(600);
    EXPECT_EQ(done.m_nDelMapPointID, 600);
    const std::int64_t end = master->GetMatRefTime(600);
    // The end is now plus the row's 600 plus 2 more. The upper bound allows one further step in
    // case the clock moves between the two readings.
    EXPECT_GE(end, now + 602);
    EXPECT_LE(end, now + 603);
    // Replaces the recorded time with a value that no calculation would give. If the next call
    // recorded again, the 5 would be gone.
    master->AddMatRefTime(600, 5);
    done.DelMonsterMapPoint(600);
    EXPECT_EQ(master->GetMatRefTime(600), 5) << "a recorded end time stays";
    done.DelMonsterMapPoint(601);
    EXPECT_EQ(master->GetMatRefTime(601), 0) << "no refresh time";

    GameState::GetInstance().StartBoom(true);
    // Zeroed because the call for 601 left its mark here; otherwise the check below could not tell
    // whether the burst blocked the new one.
    done.m_nDelMapPointID = 0;
    done.DelMonsterMapPoint(600);
    EXPECT_EQ(done.m_nDelMapPointID, 0) << "nothing during a burst";
}

TEST_F(DoneBattleTest, BackOnAnExplorationMapTheFoughtPointsLeaveTalkShowsOnce) {
    NpcChatDialogLogic dialog;
    ASSERT_NE(screendoc::LoadScreen("NpcChatDialog"), nullptr);
    dialog.InitLogic("NpcChatDialog");
    logic->registry[eUI_NpcChatDialog] = &dialog;
    dialog.SetVisible(false);
    // The plot id 31 is the leave talk of point 600, which is how the dialog finds its text.
    tablefixture::Install<CTaskTable, CTaskTableFixture>(
        {{{"m_nID", "1"}, {"m_nPlotID", "31"}, {"m_nIndex", "1"}, {"m_strPlayerName", "npc"}, {"m_strQuest", "Farewell"}}});
    // The exploration state's switch reads the record.
    GameLogicManager& hub = GameLogicManager::GetInstance();
    struct Case {
        std::int32_t point;
        std::int32_t map;
        bool shown;
    };
    // Point 600 has a leave talk, 601 none; the vale is an extended
    // exploration map, the town is not.
    for (const Case& c : {Case{0, kVale, false}, Case{600, kTown, false}, Case{601, kVale, false},
                          Case{600, kVale, true}}) {
        // The dialog is closed on each round, so that an earlier talk cannot pass for a new one.
        dialog.Close();
        done.m_nDelMapPointID = c.point;
        GameState::GetInstance().SetCurMapID(c.map);
        hub.SwitchGameStateUI(GameMain::eProbe);
        EXPECT_EQ(dialog.IsShow(), c.shown) << c.point << " on " << c.map;
        // The point is used up by the switch even when no talk was shown, so it cannot turn up
        // later on another map.
        EXPECT_EQ(done.m_nDelMapPointID, 0) << "read once";
    }
    dialog.Close();
    hub.SwitchGameStateUI(GameMain::eProbe);
    EXPECT_FALSE(dialog.IsShow()) << "a second switch finds no point";
    // The dialog is local to this test, so its address must leave the registry before it is
    // destroyed.
    logic->registry.erase(eUI_NpcChatDialog);
    // TearDown in this class does not reset the task table, so the test that installs it does.
    CTaskTable::m_instance = nullptr;
}

TEST_F(DoneBattleTest, TheTipsInTownShowTheBootyInOrderAndEmptyIt) {
    AddHero(11, eHS_Fight);
    AddHero(12, eHS_Fight);
    MSG_S_C_AckBattleResult reply;
    reply.sBattleHeroExp.emplace();
    CDoneBattleHeroLevelUp up;
    // Only hero 12 has a record, so hero 11 gets no tip although it fought too.
    up.m_lOnlyID = 12;
    up.m_nAddExpValue = 30;
    reply.sBattleHeroExp->push_back(up);
    // By position, this is two of item 2 and 40 training points.
    reply.nMaterial = std::vector<std::int32_t>{0, 0, 2, 40};
    AddBagItem(2001, 9001);
    // The zeros are padding and produce no tip, which keeps the total at four.
    reply.nDropItemID = {9001, 0, 0, 0, 0};
    done.AddBattleResult(&reply);
    ASSERT_EQ(done.DropEquips(), (std::vector<std::int64_t>{9001}));
    Tips().clear();
    done.ShowDropTips();
    // The hero, the training points, the item, the equipment.
    ASSERT_EQ(Tips().size(), 4u) << ::testing::PrintToString(Tips());
    EXPECT_NE(Tips()[0].find("Lin[-]+30 exp"), std::string::npos) << Tips()[0];
    EXPECT_EQ(Tips()[1].rfind("Training", 0), 0u) << Tips()[1];
    EXPECT_NE(Tips()[2].find("Ore"), std::string::npos) << Tips()[2];
    EXPECT_NE(Tips()[3].find("Axe[-] x1"), std::string::npos) << Tips()[3];
    // Showing the tips uses up the booty, so returning to town again would not announce it twice.
    EXPECT_EQ(done.m_nGetLiLian, 0);
    EXPECT_TRUE(done.DropEquips().empty());
    EXPECT_TRUE(done.AddHeroExp().Empty());
}

TEST_F(DoneBattleTest, TheMapFightsAndTheMainRoleReachTheBooty) {
    // A map fight's drops enter the bag and the screen's booty.
    GameLogicManager::GetInstance();  // the hub stands, as in the game
    const CDropItemElement gem{1, 7, 0};
    const CDropItemElement axe{1, 2001, 0};
    // One call has to do two things: put the items into the bag and note them on the screen. The
    // axe is noted by the unique id it got in the bag, which is what the lookup below uses.
    MapFights::GetInstance().AddItemByDropItem({&gem, &axe}, false);
    EXPECT_EQ(done.DropItems().Get(7), 1);
    ASSERT_EQ(done.DropEquips().size(), 1u);
    EXPECT_NE(role->GetBag()->GetItemByOnlyeID(done.DropEquips()[0]), nullptr) << "the axe in the bag";
    // The next won fight starts with none, marks a boom and names the
    // beaten element.
    SceneItemPoint point;
    // The last argument of SetRandMonsterID is the same 601. Through it the end of the fight finds
    // this record and takes over its unique id 77.
    point.m_iTileIndex = 601;
    point.m_uOnlyID = 77;
    AutoSceneDataInfo::SceneItemPoints()->Set(601, point);
    MapFights::GetInstance().SetRandMonsterID(0, 0, false, false, 0, 0, false, 601);
    // Set before the fight ends, because the win copies the burst to the screen's m_bBoomFight.
    GameState::GetInstance().StartBoom(true);
    MapFights::GetInstance().EndTurnBasedFight(eWinOrLos_Win);
    EXPECT_TRUE(done.DropItems().Empty());
    EXPECT_TRUE(done.DropEquips().empty());
    EXPECT_TRUE(done.m_bBoomFight);
    EXPECT_EQ(done.m_nElementPointID, 601);
    EXPECT_EQ(done.m_lElementOnlyID, 77u);
}

}  // namespace
