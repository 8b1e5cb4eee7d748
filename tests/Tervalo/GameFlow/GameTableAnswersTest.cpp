// The composed game's tables and table rules: the battle attributes' names
// are loaded by the start-up before any table is read, so a status row keeps
// its attribute bonuses, a skill buffer names its attribute and the hub's
// battle core knows the formulas' words; the shared table rules see the
// player manager's main role and compute with the fight library's formula.

#include "ComposedGameTestSupport.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "Fight/CFightingLV2.h"
#include "Tervalo/GameFlow/BattleCore.h"
#include "Tervalo/GameFlow/FightCore.h"
#include "Tervalo/GameFlow/GameLogicHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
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
    std::unique_ptr<FightCore> fight = GameLogicManager::Host().MakeFight();
    auto* core = dynamic_cast<BattleCore*>(fight.get());
    ASSERT_NE(core, nullptr);
    const auto& words = core->Engine().Formula().Vocabulary();
    EXPECT_FALSE(words.empty());
    EXPECT_NE(std::find(words.begin(), words.end(), std::pair<std::string, std::int32_t>("攻击S", 5)), words.end());
    EXPECT_FALSE(GameLogicManager::Host().Formulas().empty()) << "the bundled formula table's rows";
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
    GameLogicManager::GetInstance().VersionByServerContorl(3);
    EXPECT_EQ(player.VersionByServerContorl(), 3);
}

}  // namespace
