/*
 * Gives each test an empty set of game managers and tables, and helpers that fill them on demand.
 * SetUp clears the shared state, registers the role's data blocks and installs a screen host whose
 * only entry is the tips screen, so messages raised by the code under test can be read back
 * through Tips and LastTip. Role, Put, Custom and Hero then add a main role, bag items, custom
 * skills and heroes through the real managers. Custom has to come before a Hero that learns that
 * skill, because Hero asks the manager which kind each id is. TearDown unhooks the screens before
 * it clears the rest.
 */
#pragma once
// A small world for the hero's skill and equipment tests: a main role with
// its bag, the floating tips recorded, the custom-skill manager, and the
// tables the tests install reset afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CExp_HeroTable.h"
#include "TervaloUtil/Tables/CExp_HeroTableFixture.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CHero_JingMaiTable.h"
#include "TervaloUtil/Tables/CHero_JingMaiTableFixture.h"
#include "TervaloUtil/Tables/CHero_WuXingTable.h"
#include "TervaloUtil/Tables/CHero_WuXingTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CQualityTableFixture.h"
#include "TervaloUtil/Tables/CSkillLvUpTable.h"
#include "TervaloUtil/Tables/CSkillLvUpTableFixture.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTable.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CSuitEquipTable.h"
#include "TervaloUtil/Tables/CSuitEquipTableFixture.h"
#include "TervaloUtil/Tables/CSuitTable.h"
#include "TervaloUtil/Tables/CSuitTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace heroskilltest {

// No table rows are installed here: each test brings the rows it needs, and Reset drops them
// afterwards.
class World : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing at the start as well as at the end means a test does not depend on what tests
        // of other fixtures left behind. It also has to come before SkillPage below, which writes
        // into the HeroData instance that Reset discards.
        Reset();
        // The order matters: factories registered before this reset would be lost with the old
        // manager.
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        tipsHost->registry[eUI_MessageTips] = &tips;
        logictest::Install(tipsHost);
        // A screen pointer cached by an earlier test could still name a member of a fixture that
        // is already destroyed, so lookups must start again from the host just installed.
        LogicInstanceCaches::ResetCaches();
        // The hero screens stand on the external arts, the detail page's
        // first page.
        SkillPage(1);
    }
    void TearDown() override {
        // The hub is emptied before anything else, so that lookups made during the rest of the
        // teardown no longer reach this fixture's tips screen.
        Logic::Hub() = LogicHubRows{};
        // The tips screen's cached instance is this fixture's.
        LogicInstanceCaches::ResetCaches();
        Reset();
        DataBlockFactoryManager::ResetInstance();
    }
    // Static, as it touches only shared state and none of the fixture's members. A table that
    // tests start to install has to be added here, or its rows stay for the tests that follow.
    static void Reset() {
        HeroData::ResetInstance();
        GameCustomSkillMgr::ResetInstance();
        GameHeroMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        GameMain::ResetInstance();
        CommonXML::ResetInstance();
        CEquipTable::ResetStatics();
        CExp_HeroTable::ResetStatics();
        CHeroTable::ResetStatics();
        CHero_JingMaiTable::ResetStatics();
        CHero_WuXingTable::ResetStatics();
        CItemTable::ResetStatics();
        CQualityTable::ResetStatics();
        CSkillLvUpTable::ResetStatics();
        CSkillSecretTable::ResetStatics();
        CSkillSpeAttrTable::ResetStatics();
        CSkillTable::ResetStatics();
        CStringTable::ResetStatics();
        CSuitEquipTable::ResetStatics();
        CSuitTable::ResetStatics();
    }

    // The role is created on the first call and kept, so later calls return the same one. Bag, Put
    // and Custom go through here; Hero does not, so a test that needs a main role beside its hero
    // must ask for it.
    std::shared_ptr<CMainRole> Role() {
        if (!role) role = GamePlayerMgr::GetInstance().CreateMaster(1001);
        return role;
    }
    CPack& Bag() { return *Role()->GetBag(); }
    std::shared_ptr<CCharItem> Put(std::int32_t nItemID, std::int64_t lOnlyID, std::int32_t nCount = 1,
                                   std::int32_t nQuality = 1) {
        // nItemID picks the table row, while lOnlyID identifies this one item, so two stacks of
        // the same item need different values of it. The caller chooses the id; none is generated.
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = nItemID;
        item->m_nItemCount = nCount;
        item->m_nQuality = nQuality;
        item->nOnlyInt = lOnlyID;
        Bag().AddItem(item);
        return item;
    }
    // A custom skill in the manager, its fields for the test to set.
    CCustomSkill& Custom(std::int64_t lOnlyID, std::int32_t nSkillType = 1) {
        // Called for its effect alone: the main role must exist before the skill is added.
        Role();
        S_CustomSkill s;
        s.lOnlyID = lOnlyID;
        s.strSkillName = "Own Art " + std::to_string(lOnlyID);
        GameCustomSkillMgr::GetInstance().AddCustomSkill(&s);
        // The skill is fetched back from the manager because s is a local that ends with this
        // call; changes made through the returned reference reach the manager's own object.
        // Custom(7) is named "Own Art 7".
        CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(lOnlyID);
        EXPECT_NE(skill, nullptr);
        skill->nSkillType = nSkillType;
        return *skill;
    }
    // A roster hero in the formation with the learnt skills (id, level).
    std::shared_ptr<CHero> Hero(std::vector<std::pair<std::int64_t, std::int32_t>> skills = {},
                                std::int64_t lOnlyID = 1, std::int32_t nID = 2) {
        // The default ids are the same on each call, so a second hero in one test needs its own
        // lOnlyID. The state passed here is the one given to AddHero below, and the two should
        // stay equal.
        S_Hero r = rostertest::Record(lOnlyID, nID, eHS_Fight);
        r.vBaseAttr[1] = 100;
        for (const auto& [id, level] : skills) {
            S_CharSkill s;
            // The manager decides how an id is stored. With skill 7 added through Custom,
            // Hero({{7, 3}, {12, 1}}) stores 7 as a custom skill by its 64-bit id at level 3, and
            // 12 as a table skill at level 1. An id the manager does not know takes the second
            // path and is narrowed to 32 bits.
            if (GameCustomSkillMgr::GetInstance().IsCustomSkill(id)) {
                s.bCustomSkill = true;
                s.n64SkillOnlyID = id;
            } else {
                s.nSkillID = static_cast<std::int32_t>(id);
            }
            s.nSkillLv = level;
            // Each skill gets the same maximum, so test levels up to 100 stay within it.
            s.nSkillMaxLv = 100;
            r.lstSkillID.push_back(s);
        }
        return GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
    }
    // The hero screens' skill page (eSkill_Type).
    static void SkillPage(std::int32_t eType) { HeroData::GetInstance().m_eCurSelSkillType = eType; }
    // Returns a copy in queue order, so tips shown later do not change a list already taken.
    std::vector<std::string> Tips() const { return {tips.Queue().begin(), tips.Queue().end()}; }
    // Gives an empty string when no tip was shown, which looks the same as a tip with empty text;
    // check Tips for its size where that matters.
    std::string LastTip() const { return tips.Queue().empty() ? "" : tips.Queue().back(); }

    // Its registry holds the plain address of tips, which is destroyed before it, as members go in
    // reverse order. TearDown has therefore already emptied the hub by then.
    std::shared_ptr<logictest::ScreenRows> tipsHost = std::make_shared<logictest::ScreenRows>();
    MessageTipsLogic tips;
    // Null until Role is first called, so tests should go through Role instead of reading this
    // directly.
    std::shared_ptr<CMainRole> role;
};

}  // namespace heroskilltest
