// The fight questions in the composed game, after the start-up's installs:
// the monsters, the creature base and the map fights see the hub's one
// battle core; a fight's end, by the count-down or a fighter's death, comes
// back through the hub; a monster's map point goes out as request 48 once;
// the attack state asks the fight managers its fight-mode questions; a
// fighter's active secret is the main role's and a table's type numbers
// become fight kinds only within their range.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "FightHostsTestSupport.h"
#include "Fight/CCharAttr.h"
#include "Fight/CFormularData.h"
#include "GameFlowTestSupport.h"
#include "HubTestSupport.h"
#include "Tervalo/Battle/MapFights.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/GameFlow/BattleCore.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/ServerFight/FightReplay.h"
#include "tests/Tervalo/Creatures/FightModeSupport.h"
#include "tests/Tervalo/Heroes/HeroSkillsTestSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElement.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Records/S_SecretActiveInfo.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"
#include "Stage/core/LogSink.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"

namespace {

class FightQuestionsComposedTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        fighthosttest::RegisterDataBlocks();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        GameServices::Install();
        // The hub stands from start-up, as in the game.
        GameLogicManager::GetInstance();
    }
    void TearDown() override {
        Fight::SetCountDownFun(nullptr);
        fighthosttest::ResetCreaturesAndFightHosts();
        HubTest::TearDown();
    }
    static Fight* Running() { return GameState::GetInstance().RunningFight(); }
    static std::shared_ptr<CMonster> Monster(std::uint64_t uId) {
        return std::dynamic_pointer_cast<CMonster>(
            CreatureWorld::CreateBiology(tEntity_Class_Monster, uId, false, 0));
    }
    static std::vector<const Msg_C_S_ReqSaveMapElement*> QueuedSaves() {
        return flowtest::QueuedRequests<Msg_C_S_ReqSaveMapElement>();
    }
};

TEST_F(FightQuestionsComposedTest, TheMonstersTheCreaturesAndTheMapFightsSeeTheHubsOneFight) {
    // The heroes the red side's members stand for.
    for (const std::int64_t id : {41, 77, 99}) {
        S_Hero record = rostertest::Record(id, 2, eHS_Fight);
        GameHeroMgr::Instance().AddHero(&record, eHS_Fight);
    }
    const auto injuries = [] {
        std::vector<std::int32_t> out;
        for (const std::int64_t id : {41, 77, 99}) out.push_back(GameHeroMgr::Instance().FindHero(id, false)->GetInjury());
        return out;
    };
    EXPECT_EQ(Running(), nullptr) << "no battle core before the hub's set-up";
    MapFights::GetInstance().SetInjury();
    EXPECT_EQ(injuries(), (std::vector<std::int32_t>{0, 0, 0})) << "no fight, nobody hurt";

    BuildScreens();
    auto* core = dynamic_cast<BattleCore*>(Hub().FightLogic());
    ASSERT_NE(core, nullptr);
    Fight& fight = core->Engine();
    EXPECT_EQ(Running(), &fight);
    EXPECT_EQ(GameState::GetInstance().RunningFight(), &fight);
    {
        // The hub's count-down call-back needs the running fight.
        GameState::GetInstance().SetRunningFight(nullptr);
        stage::LogCapture capture;
        Hub().SetCallBackFunByCountDown();
        EXPECT_TRUE(capture.Contains(stage::LogLevel::Warning, "no running fight"));
        GameState::GetInstance().SetRunningFight(&fight);
    }

    // The red side hurt by its creatures' hit points; a member without a
    // creature is not, the blue side is left out.
    for (const auto& [uid, hp] : {std::pair{41ull, 50}, {77ull, 10}}) {
        const auto fighter = Monster(uid);
        ASSERT_NE(fighter, nullptr);
        fighter->m_formulardata = std::make_shared<CFormularData>();
        fighter->m_formulardata->m_charattr = std::make_shared<CCharAttr>();
        fighter->SetMaxHp(200);
        fighter->SetHp(hp);
    }
    fight.Phalanx().SetTitle({3.0f, 3.0f});
    for (const auto& [uid, camp, x] :
         {std::tuple{41ull, eCamp_Red, 0.0f}, {99ull, eCamp_Red, 1.0f}, {77ull, eCamp_Bule, 0.0f}}) {
        auto member = std::make_shared<CPhalanx::CMember>();
        member->m_nOnlyID = uid;
        member->m_eFlag = camp;
        member->m_vecPhalanxPoint = {x, 0.0f};
        fight.Phalanx().AddMember(member);
    }
    MapFights::GetInstance().SetInjury();
    // A quarter of the hit points left: (100 - 25) / 20.
    EXPECT_EQ(injuries(), (std::vector<std::int32_t>{3, 0, 0}));
}

TEST_F(FightQuestionsComposedTest, AMonstersFightEndsThroughTheHubByTheCountDownOrTheFighter) {
    ASSERT_NE(GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid), nullptr);
    BuildScreens();
    Fight& fight = *Running();
    GameTransitions::Get().mapPointFight(7, 0, 1, 0.0f, 0.0f);
    EXPECT_EQ(GameState::GetInstance().CurMapPointID(), 7) << "the monster's fight is the hub's";

    // The count-down runs out: the hub reads the lost fight's flag.
    Hub().SetCallBackFunByCountDown();
    fight.TimeManger().SetStartTime(20.0f);
    fight.SetCountDownTime(0.5f);
    fight.Update(0.0f, 0.5f);
    EXPECT_EQ(GameState::GetInstance().CurMapPointID(), -1) << "a lost fight forgets its point";

    // A fighter's death ends a won fight, which ends the outbreak.
    GameState::GetInstance().StartBoom(true);  // raised by the walking role
    ASSERT_TRUE(GameState::GetInstance().StartBoom());
    fight.SetEndFlag(eWinOrLos_Win);
    GameTransitions::Get().fightCountDown();
    EXPECT_FALSE(GameState::GetInstance().StartBoom());
}

TEST_F(FightQuestionsComposedTest, ARefreshedMonstersPointGoesOutAsRequest48OnlyWhenNewToTheMap) {
    SceneItemPoint point;
    point.m_iTileIndex = 17;
    point.m_iID = 601;
    MapElementNet::ReqSaveMapElement({}, 0, true);
    EXPECT_TRUE(QueuedSaves().empty()) << "nothing for no point";
    MapElementNet::ReqSaveMapElement({point}, 1, true);
    const auto sent = QueuedSaves();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nElementMaxCount, 1);
    ASSERT_TRUE(sent[0]->vecElement);
    ASSERT_EQ(sent[0]->vecElement->size(), 1u);
    EXPECT_EQ((*sent[0]->vecElement)[0]->m_iTileIndex, 17);
    EXPECT_TRUE(AutoSceneDataInfo::SceneItemPoints()->ContainsKey(17)) << "the hub keeps it";
    MapElementNet::ReqSaveMapElement({point}, 1, true);
    EXPECT_EQ(QueuedSaves().size(), 1u) << "the hub holds it already";
}

TEST_F(FightQuestionsComposedTest, TheAttackStateAsksTheFightManagersItsFightModes) {
    EXPECT_FALSE(AttackState::IsArenaFight());
    for (const auto& [cart, tourn] : {std::pair{true, false}, {false, true}, {false, false}}) {
        fightmodes::Cart(cart);
        fightmodes::Tourn(tourn);
        EXPECT_EQ(AttackState::IsArenaFight(), cart || tourn) << cart << tourn;
    }
}

TEST_F(FightQuestionsComposedTest, ATablesSpecialAttributeAndUniqueActTypesKeepOnlyTheirKinds) {
    for (const auto& [type, spe, act] : {std::tuple{-1, eSpeAttr_None, eJueJiAct_None},
                                         {0, eSpeAttr_None, eJueJiAct_None},
                                         {1, eSpeAttr_DamAddHP, eJueJiAct_BeAttacked},
                                         {6, eSpeAttr_WardDam, eJueJiAct_Attack},
                                         {7, eSpeAttr_DamBuff, eJueJiAct_None},
                                         {8, eSpeAttr_AttrLv1, eJueJiAct_None},
                                         {9, eSpeAttr_None, eJueJiAct_None}}) {
        EXPECT_EQ(LogicCommon::GetSpeAttrType(type), spe) << type;
        EXPECT_EQ(LogicCommon::GetJueJiActType(type), act) << type;
    }
}

TEST_F(FightQuestionsComposedTest, AFightersActiveSecretIsTheMainRoles) {
    // The hero's skill in selection slot 2 carries secret 12.
    const std::unique_ptr<CHero> hero = CHero::Make();
    heroskilltest::SelectSkill(*hero, 3001, 2, 12);
    const auto role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    ASSERT_NE(role, nullptr);
    const auto secretOf = [&](std::int32_t nSelType) {
        std::pair<std::int32_t, std::int32_t> out;
        role->GetSelSecretActiveInfo(hero.get(), nSelType, out.first, out.second);
        return out;
    };
    S_SecretActiveInfo secret;
    secret.nSecretID = 12;
    secret.bActive = true;
    secret.nLevel = 4;
    role->SetSecretActiveInfo(&secret);
    EXPECT_EQ(secretOf(2), std::pair(12, 4));
    EXPECT_EQ(secretOf(1), std::pair(0, 0)) << "nothing fitted in that slot";
}

}  // namespace
