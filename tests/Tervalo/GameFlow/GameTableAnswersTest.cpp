// The composed game's tables and table rules: the battle attributes' names
// are loaded by the start-up before any table is read, so a status row keeps
// its attribute bonuses, a skill buffer names its attribute and the hub's
// battle core knows the formulas' words; the shared table rules see the
// player manager's main role and compute with the fight library's formula;
// the bundled tables hold the town's quest NPC and its quest road.

#include "ComposedGameTestSupport.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Fight/CFightingLV2.h"
#include "Tervalo/GameFlow/BattleCore.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/GameState/GameState.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CRequirementTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CStatusTableFixture.h"
#include "TervaloUtil/Tables/CTaskTableFixture.h"

namespace {

using composedtest::ComposedGameTest;

TEST_F(ComposedGameTest, TheAttributeNamesAreLoadedForTheTablesAndTheFormulas) {
    EXPECT_EQ(CFightingLV2::GetTypeByName("Attack"), eFightingLV2_Attack);
    EXPECT_EQ(CFightingLV2::GetTypeByCaption("攻击"), eFightingLV2_Attack);

    CStatusTableFixture statuses;
    statuses.Row({{"m_nID", "7"}, {"m_strLV2Attr", "Attack#10|防御#4"}});
    composedtest::LoadCsv<CStatusTable>(statuses.Text());
    const auto status = CStatusTable::Instance()->GetStatusPair(7);
    ASSERT_NE(status, nullptr);
    std::vector<std::pair<std::int32_t, std::int32_t>> bonuses;
    for (const auto& [attr, value] : status->GetLV2()) bonuses.emplace_back(attr, value._iVal());
    EXPECT_EQ(bonuses, (std::vector<std::pair<std::int32_t, std::int32_t>>{{eFightingLV2_Attack, 10},
                                                                           {eFightingLV2_Def, 4}}));

    std::int32_t attr = 0;
    DataWeight::SingleUnion weight;
    CSkillTable::ParseBuffer(25, attr, weight, "HPMax");
    EXPECT_EQ(attr, eFightingLV2_HPMax);
    EXPECT_EQ(weight._iVal(), 25);

    // The battle core the hub makes, with the bundled formula table.
    composedtest::LoadBundled<CFormularTable>();
    GameLogicManager::GetInstance().InitAllLogicsData();
    ::Fight* fight = GameLogicManager::GetInstance().RunningFight();
    ASSERT_NE(fight, nullptr);
    const auto& words = fight->Formula().Vocabulary();
    EXPECT_FALSE(words.empty());
    EXPECT_NE(std::find(words.begin(), words.end(), std::pair<std::string, std::int32_t>("攻击S", 5)), words.end());
    const std::map<std::int32_t, std::string> rows = BattleCore::TableFormulas();
    ASSERT_FALSE(rows.empty()) << "the bundled formula table's rows";
    EXPECT_EQ(fight->Formula().GetSingleFormular(rows.begin()->first), rows.begin()->second);
}

// The bonus of a skill's added attribute at a level, by the fight library's
// growth rows: attribute 3 grows by 1 x (l x 5 + base + l x 5), attribute 1
// by 15 x that.
TEST_F(ComposedGameTest, TheTableRulesSkillBonusIsTheFightFormulas) {
    CSkillTableFixture skills;
    skills.Row({{"m_nID", "11"}, {"m_strAddPro", "3*100|1*100"}, {"m_fChengZhangMod", "5"}});
    composedtest::LoadCsv<CSkillTable>(skills.Text());
    const auto skill = CSkillTable::Instance()->GetSkillPair(11);
    ASSERT_NE(skill, nullptr);
    const TableCommon& rules = TableCommon::Instance();
    TableCommon::NeedItems trick;
    trick.Add(3, 7);
    struct Case {
        std::int32_t level, attr;
        bool next;
        const TableCommon::NeedItems* trick;
        std::int32_t bonus;
    };
    for (const Case& c : {Case{1, 3, false, nullptr, 100}, Case{2, 3, false, nullptr, 110},
                          Case{1, 1, true, nullptr, 1650}, Case{2, 3, false, &trick, 117},
                          Case{2, 4, false, nullptr, 0}}) {
        EXPECT_EQ(rules.GetExtraAddPro(skill.get(), c.level, c.attr, c.next, c.trick), c.bonus)
            << "level " << c.level << " attr " << c.attr;
    }
}

// A talk line names the main role and its sex's title; a role without a name
// is given the bundled text table's born name.
TEST_F(ComposedGameTest, TheTableRulesSeeTheMainRole) {
    composedtest::LoadBundled<CStringTable>();
    CTaskTableFixture talks;
    talks.Row({{"m_nID", "5"},
               {"m_strQuest", "{0}，{1}"},
               {"m_bShowRoleName", "True"},
               {"m_bShowSexTitle", "True"},
               {"m_strMale", "少侠"},
               {"m_strFemale", "女侠"}});
    composedtest::LoadCsv<CTaskTable>(talks.Text());
    const auto talk = CTaskTable::Instance()->GetTaskPair(5);
    ASSERT_NE(talk, nullptr);
    const TableCommon& rules = TableCommon::Instance();
    EXPECT_EQ(rules.GetTalk(talk.get()), "无名侠客，少侠") << "no main role yet";

    const std::shared_ptr<CMainRole> role = Role("Lin", 1);
    ASSERT_NE(role, nullptr);
    role->SetCharAttr(eCharAttr_Prestige, 40);
    EXPECT_EQ(rules.GetTalk(talk.get()), "Lin，女侠");
    const TableCommonPlayer& player = rules.Player();
    EXPECT_EQ(player.Prestige(), 40);
    role->Name("");
    role->Sex(0);
    EXPECT_EQ(rules.GetTalk(talk.get()), "无名侠客，少侠");

    // The map records are the role's fog-of-war block.
    EXPECT_FALSE(player.IsMapUnLock(1001));
    role->GetCharInfo().m_waroffoginfo->UnLock(1001);
    EXPECT_TRUE(player.IsMapUnLock(1001));
    EXPECT_TRUE(player.HasMapRecord(1001));
    EXPECT_FALSE(player.IsMapFirstFullExplored(1001));
    GameState::GetInstance().VersionByServerContorl(3);
    EXPECT_EQ(player.VersionByServerContorl(), 3);
}

// The bundled town's quest road: the town square's block is station 1, whose
// map point places quest NPC 1001; a role without quests is offered the
// quest's row of state 0, whose talk reaches the quest's option on its third
// line and ends a line later; the row of state 1 waits for five beaten
// bandits.
TEST_F(ComposedGameTest, TheBundledTownNpcOffersItsQuestAndTheTalkReachesItsOption) {
    struct Reset {
        ~Reset() {
            CNpcTable::ResetStatics();
            CNpcOperateTable::ResetStatics();
            CQuestTable::ResetStatics();
            CRequirementTable::ResetStatics();
            CMapPointTable::ResetStatics();
            CStationTable::ResetStatics();
        }
    } reset;
    composedtest::LoadBundled<CNpcTable>();
    composedtest::LoadBundled<CNpcOperateTable>();
    composedtest::LoadBundled<CQuestTable>();
    composedtest::LoadBundled<CRequirementTable>();
    composedtest::LoadBundled<CTaskTable>();
    composedtest::LoadBundled<CMapPointTable>();
    composedtest::LoadBundled<CStationTable>();

    EXPECT_EQ(CStationTable::Instance()->GetMapStationID("mdl_town_square"), 1);
    const auto point = CMapPointTable::Instance()->GetMapPointPair(1101);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->m_nSceneID, 1);
    EXPECT_EQ(point->m_nStationID, 1);
    EXPECT_EQ(CMapPointTable::GetMatchType(point->m_strMatchType), eMapPoint_MatchType::eMatchType_NPC);
    const auto npc = CNpcTable::Instance()->GetNpcPair(point->m_nNpcID);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->m_nResID, 212) << "the NPC model of make_content.py";
    ASSERT_EQ(npc->m_lstOpeID.size(), 2u) << "the escort and the farewell";
    for (const auto& op : npc->m_lstOpeID)
        EXPECT_NE(CNpcOperateTable::Instance()->GetNpcOperatePair(op.m_nID), nullptr) << op.m_nID;
    EXPECT_NE(CTaskTable::Instance()->GetTaskPair(npc->m_nDefineTaskID, 1), nullptr) << "the greeting";

    ASSERT_NE(Role("Lin", 1), nullptr);
    const auto offers = TableCommon::Instance().GetNpcQuest(npc->m_nID);
    ASSERT_TRUE(offers.has_value());
    ASSERT_EQ(offers->size(), 1u);
    EXPECT_EQ((*offers)[0].m_nID, 101);
    const auto quest = CQuestTable::Instance()->GetQuestPair(101);
    ASSERT_NE(quest, nullptr);
    const auto option = CTaskTable::Instance()->GetTaskPair(quest->m_nTalk, 3);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->m_lstQuest, (std::vector<std::int32_t>{quest->m_nQuestID}));
    EXPECT_NE(CTaskTable::Instance()->GetTaskPair(quest->m_nTalk, 4), nullptr);
    EXPECT_EQ(CTaskTable::Instance()->GetTaskPair(quest->m_nTalk, 5), nullptr) << "the talk ends after line 4";

    const auto taken = CQuestTable::Instance()->GetQuestByStateID(quest->m_nQuestID, 1);
    ASSERT_NE(taken, nullptr);
    ASSERT_EQ(taken->m_lstFinish, (std::vector<std::int32_t>{201}));
    const auto bandits = CRequirementTable::Instance()->GetRequirementPair(201);
    ASSERT_NE(bandits, nullptr);
    EXPECT_EQ(CRequirementTable::GetType(bandits->m_strType), eRequirement_Type::eType_Monster);
    EXPECT_EQ(bandits->m_nCount, 5);
}

}  // namespace
