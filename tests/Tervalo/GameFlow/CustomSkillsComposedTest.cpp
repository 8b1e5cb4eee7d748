// The custom-skill manager behind the game's answers: the main role's data
// load fills it, the shared name test, the creature states, the players,
// fighters and attacks, the item cell and the server switches'
// rename check ask it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Fight/CSkillData.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "TervaloUtil/Tables/CSkillInfoTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

// Lies above 32 bits, so an ID cut short anywhere on the way shows up: the low 32 bits of 2^40 +
// 17 are just 17, which matches nothing set up here.
constexpr std::int64_t kOnlyID = (std::int64_t{1} << 40) + 17;
constexpr std::int32_t kIcon = 4100;

// Builds a main role that carries custom skills in three places: the record in the item block, a
// roster hero who has learnt it, and a book in the bag. The set-up stops short of the load; each
// test calls ApplyDataFile itself, so the manager can be checked before and after it.
class CustomSkillsComposedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The blocks must be registered before CreateMaster below, because the role is made with
        // them and the set-up then writes into its item and hero blocks.
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GamePlayerMgr::ResetInstance();
        GameCustomSkillMgr::ResetInstance();
        GameHeroMgr::ResetInstance();
        tablefixture::Install<CItemTable, CItemTableFixture>({{{"m_nID", "6001"}, {"m_strType", "ZCWuXue"}}});
        // The row's ID is the icon number, which is how a custom skill without a row of its own
        // still leads to skill info.
        tablefixture::Install<CSkillInfoTable, CSkillInfoTableFixture>({{{"m_nID", std::to_string(kIcon)}}});
        role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        ASSERT_NE(role, nullptr);
        S_CustomSkill made;
        made.lOnlyID = kOnlyID;
        made.strSkillName = "Crane Wing";
        // This flag lets the rename check pick the skill out.
        made.bCanReName = true;
        made.nSkillIcon = kIcon;
        made.nQuality = 4;
        made.bIsLongRange = true;
        made.nExtraCrit = 12;
        made.mapStrengthenMe.Set(9, 0.5f);
        role->GetCharInfo().m_iteminfo->AddCustomSkill(&made);
        // Hero 3 of the saved roster has learnt the skill at level 6.
        S_Hero learnt = rostertest::Record(3);
        learnt.lstSkillID.push_back(rostertest::CustomSkill(kOnlyID, 6));
        std::shared_ptr<CHero> hero = CHero::Make();
        hero->SetServerData(learnt, false);
        role->GetCharInfo().m_heroinfo->m_lstHero.push_back(hero);
        auto book = std::make_shared<CCharItem>();
        book->m_nItemID = 6001;
        // The book has its own ID, distinct from kOnlyID, so its level is looked up separately
        // from the hero's skill.
        book->nOnlyInt = 88;
        role->GetBag()->AddItem(book);
    }
    void TearDown() override {
        // The fixture's own reference goes first; otherwise the role would outlive the player
        // manager and the data blocks reset below.
        role.reset();
        GamePlayerMgr::ResetInstance();
        GameCustomSkillMgr::ResetInstance();
        GameHeroMgr::ResetInstance();
        CItemTable::ResetStatics();
        CSkillInfoTable::ResetStatics();
        DataBlockFactoryManager::ResetInstance();
    }
    std::shared_ptr<CMainRole> role;
};

TEST_F(CustomSkillsComposedTest, TheDataLoadFillsTheManagerFromTheItemBlockAndTheRoster) {
    GameCustomSkillMgr& mgr = GameCustomSkillMgr::GetInstance();
    EXPECT_FALSE(mgr.IsCustomSkill(kOnlyID)) << "before the load the manager's own map";
    role->ApplyDataFile();
    // Addresses are compared, not contents: after the load the manager serves the item block's own
    // map, so a copy would fail here.
    EXPECT_EQ(&mgr.GetAllCustomSkillList(), &role->GetCharInfo().m_iteminfo->m_mapCustomSkill);
    // Level 6 and hero 3 can only come from the roster, since the skill record sets neither.
    EXPECT_EQ(mgr.GetCustomSkillLv(kOnlyID), 6);
    EXPECT_EQ(mgr.GetCustomSkillHeroOnlyID(kOnlyID), 3);
    EXPECT_EQ(mgr.GetCustomSkillLv(88), 1) << "the bag's custom-skill book";

    role->ClearCharData(false);
    EXPECT_EQ(mgr.GetAllCustomSkillList().Count(), 0);
    EXPECT_TRUE(mgr.GetAllCustomSkillLevel().Empty());
}

TEST_F(CustomSkillsComposedTest, TheAnswersComeFromTheManager) {
    role->ApplyDataFile();
    EXPECT_TRUE(SkillLogicCommon::CheckSameSkillName("Crane Wing"));
    // The name test is case-sensitive.
    EXPECT_FALSE(SkillLogicCommon::CheckSameSkillName("crane wing"));

    const auto info = creature_states::SkillInfoOf(kOnlyID);
    ASSERT_NE(info, nullptr) << "the row of the custom skill's icon";
    EXPECT_EQ(info->m_nID, kIcon);
    EXPECT_EQ(creature_states::SkillInfoOf(kOnlyID + 1), nullptr);

    GameCustomSkillMgr& skills = GameCustomSkillMgr::GetInstance();
    EXPECT_TRUE(skills.IsCustomSkill(kOnlyID));
    EXPECT_EQ(skills.GetCustomSkillIcon(kOnlyID), kIcon);
    // An unknown ID gives no value at all rather than icon 0.
    EXPECT_EQ(skills.GetCustomSkillIcon(5), std::nullopt);
    ASSERT_NE(skills.GetCustomSkill(kOnlyID), nullptr);
    EXPECT_EQ(skills.GetCustomSkill(kOnlyID)->nQuality, 4);
    EXPECT_EQ(skills.GetCustomSkill(5), nullptr);
    EXPECT_TRUE(skills.GetCustomSkill(kOnlyID)->bIsLongRange);
    // The attack state takes the record's values for the skill.
    CSkillData data;
    AttackState::CheckSkillDataByID(data, kOnlyID, 3, 0, 0);
    // The expected value is worked out from the record's 12 by the game's own helper, so the next
    // check is needed to rule out both sides being 0.
    EXPECT_EQ(data.m_nExtraCrit, LogicCommon::GetExtraValue(3, 12, 0));
    EXPECT_NE(data.m_nExtraCrit, 0);
    CSkillData none;
    AttackState::CheckSkillDataByID(none, 5, 3, 0, 0);
    EXPECT_EQ(none.m_nExtraCrit, 0) << "neither a custom skill nor a row";
    // This fixture does not run GameServices::Install, so the item cell's sources are installed by
    // hand before UICommon is asked.
    CMainRole::InstallItemCellAnswers();
    GameCustomSkillMgr::InstallItemCellSource();
    ASSERT_NE(UICommon::CustomSkill(kOnlyID), nullptr);
    EXPECT_EQ(UICommon::CustomSkill(kOnlyID)->strSkillName, "Crane Wing");
}

TEST_F(CustomSkillsComposedTest, TheServerSwitchesAskForTheRenameableSkill) {
    GameCustomSkillMgr& skills = GameCustomSkillMgr::GetInstance();
    // 0 stands for no skill to rename.
    EXPECT_EQ(skills.CheckCustomSkillReName(), 0) << "nothing loaded yet";
    role->ApplyDataFile();
    EXPECT_EQ(skills.CheckCustomSkillReName(), kOnlyID);
    // The skill's item is in no bag (the book is another): the list offers
    // no rename and asks no screen.
    CMainRole::RefreshShowOtherUI();
    // TearDown does not reset this manager, so it is done here to keep an instance from reaching
    // the next test.
    GameLogicManager::ResetInstance();
}

}  // namespace
