// The custom-skill manager: one skill map shared with the main role's item
// data block, the level map built from the roster and the bag, the lists,
// the description text, the name test and the rename and trick checks.

#include <gtest/gtest.h>

#include <climits>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/ItemDataInfo.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/Records/S_CustomTrick.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace {

// Sets just the only id and the name; the other fields keep their defaults. The description test
// relies on this when it expects quality 0 for a record that never sets nQuality.
S_CustomSkill Made(std::int64_t lOnlyID, const std::string& strName) {
    S_CustomSkill s;
    s.lOnlyID = lOnlyID;
    s.strSkillName = strName;
    return s;
}

// An item whose row has the same type as the custom-skill item, so a bag entry with this id counts
// as a custom-skill book, while item 3001 of type Skill does not.
constexpr std::int32_t kBookItem = 6001;

// The managers, tables and data blocks these tests touch are process-wide, so the fixture resets
// them around each test. Role() supplies the main role, PutBook() and roster supply the two
// sources of the level map, and Mgr() reads the result.
class GameCustomSkillMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataBlockFactoryManager::ResetInstance();
        // Registered before Role() is called, because the tests reach the item data block through
        // the role's CharInfo.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GamePlayerMgr::ResetInstance();
        GameCustomSkillMgr::ResetInstance();
        roster = std::make_shared<rostertest::LearntSkills>();
        roster->Clear();
        // The custom-skill item's row supplies the opening text of each custom skill's
        // description. The book row has no text of its own.
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", std::to_string(CommonXML::Instance().m_nCustomItemID)}, {"m_strType", "ZCWuXue"},
             {"m_strDesc", "A skill of your own."}},
            {{"m_nID", std::to_string(kBookItem)}, {"m_strType", "ZCWuXue"}},
            {{"m_nID", "3001"}, {"m_strType", "Skill"}},
        });
        // In the kind texts {0} takes the quality and {1} the colour argument. The weapon text is
        // row 311 + nNeedWeapon, so kind 2 reads 313, the blade.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "309"}, {"m_strInfo", "<group q{0}{1}>"}},
            {{"m_nID", "310"}, {"m_strInfo", "<single q{0}{1}>"}},
            {{"m_nID", "311"}, {"m_strInfo", "<passive q{0}{1}>"}},
            {{"m_nID", "313"}, {"m_strInfo", "<blade>"}},
        });
    }
    void TearDown() override {
        GameCustomSkillMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        GameHeroMgr::ResetInstance();
        CItemTable::ResetStatics();
        CStringTable::ResetStatics();
        DataBlockFactoryManager::ResetInstance();
    }
    // GamePlayerMgr keeps the master as well, so a caller may drop the returned pointer and use
    // GetMaster() later. Tests that need no bag or item data skip this call and still add skills
    // through the manager.
    std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().CreateMaster(1001); }
    // The book's nOnlyInt is what ties it to a skill record's lOnlyID. Call InitCustomSkillLv()
    // afterwards to bring the book into the level map.
    static void PutBook(CMainRole& role, std::int32_t nItemID, std::int64_t lOnlyID) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = nItemID;
        item->m_nItemCount = 1;
        item->nOnlyInt = lOnlyID;
        role.GetBag()->AddItem(item);
    }
    GameCustomSkillMgr& Mgr() { return GameCustomSkillMgr::GetInstance(); }
    // Learnt() takes the skill's only id, the hero's only id and the level: Learnt(500, 31, 12) is
    // read back as level 12 held by hero 31.
    std::shared_ptr<rostertest::LearntSkills> roster;
};

TEST_F(GameCustomSkillMgrTest, ATableSkillIsNoCustomSkill) {
    EXPECT_FALSE(Mgr().IsCustomSkill(3001));
    EXPECT_EQ(Mgr().GetCustomSkill(3001), nullptr);
    EXPECT_EQ(Mgr().GetCustomSkillLv(3001), 0);
    EXPECT_EQ(Mgr().GetCustomSkillHeroOnlyID(3001), 0);
    EXPECT_EQ(Mgr().GetCustomSkillIcon(3001), std::nullopt);
    EXPECT_EQ(Mgr().GetCustomSkillDesc(3001, "[fff]", true), "");
    // Both changes apply to an existing entry only. If they created one, this table skill would
    // read back as level 4.
    Mgr().ChangeCustomSkill_LevelUp(3001, 4);
    Mgr().ChangeCustomSkill_Learn(3001, 9);
    EXPECT_EQ(Mgr().GetCustomSkillLv(3001), 0) << "no entry is made";
}

TEST_F(GameCustomSkillMgrTest, TheSkillMapIsTheItemDataBlocksOwn) {
    const auto role = Role();
    ItemDataInfo* items = role->GetCharInfo().m_iteminfo;
    ASSERT_NE(items, nullptr);
    const S_CustomSkill first = Made(1'000'000'000'001, "Iron Fist");
    items->AddCustomSkill(&first);
    Mgr().InitCustomSkill();
    EXPECT_TRUE(Mgr().IsCustomSkill(1'000'000'000'001));

    // Added after InitCustomSkill() with no second call, so the manager can see it only by sharing
    // the block's map, not by holding a snapshot.
    const S_CustomSkill later = Made(1'000'000'000'002, "Reed Step");
    items->AddCustomSkill(&later);
    EXPECT_TRUE(Mgr().IsCustomSkill(1'000'000'000'002)) << "an add through the block is seen";
    Mgr().DeleteCustomSkill(1'000'000'000'001);
    EXPECT_FALSE(items->m_mapCustomSkill.ContainsKey(1'000'000'000'001)) << "a removal through the manager too";

    Mgr().ClearAll();
    EXPECT_TRUE(items->m_mapCustomSkill.Empty());

    GamePlayerMgr::ResetInstance();
    EXPECT_FALSE(Mgr().IsCustomSkill(1'000'000'000'002)) << "a role that is gone leaves an empty map";
}

TEST_F(GameCustomSkillMgrTest, AddsMakeTheRecordAndOneLevelEntry) {
    const auto role = Role();
    Mgr().InitCustomSkill();
    S_CustomSkill made = Made(77, "Cloud Palm");
    made.nQuality = 2;
    Mgr().AddCustomSkill(&made);
    ASSERT_NE(Mgr().GetCustomSkill(77), nullptr);
    EXPECT_EQ(Mgr().GetCustomSkill(77)->nQuality, 2);
    EXPECT_TRUE(role->GetCharInfo().m_iteminfo->m_mapCustomSkill.ContainsKey(77));
    EXPECT_EQ(Mgr().GetCustomSkillLv(77), 1);
    // Hero only id 0 means that no hero has learnt the skill; a fresh entry starts there, at level
    // 1.
    EXPECT_EQ(Mgr().GetCustomSkillHeroOnlyID(77), 0);

    // Moves the entry away from its starting values of level 1 and hero 0, so that a second add
    // resetting it would show below.
    Mgr().ChangeCustomSkill_Learn(77, 5);
    Mgr().ChangeCustomSkill_LevelUp(77, 9);
    S_CustomSkill again = Made(77, "Other");
    again.nQuality = 5;
    stage::LogCapture log;
    Mgr().AddCustomSkill(&again);
    EXPECT_EQ(Mgr().GetCustomSkill(77)->nQuality, 2) << "a held only id keeps its record";
    EXPECT_EQ(Mgr().GetCustomSkillLv(77), 9) << "and its level entry";
    EXPECT_EQ(Mgr().GetCustomSkillHeroOnlyID(77), 5);
    Mgr().AddCustomSkill(nullptr);
    EXPECT_EQ(Mgr().GetAllCustomSkillList().Count(), 1);
}

TEST_F(GameCustomSkillMgrTest, TheLevelMapIsTheRostersThenTheBagsBooks) {
    const auto role = Role();
    roster->Learnt(500, 31, 12);
    PutBook(*role, kBookItem, 600);
    PutBook(*role, 3001, 601);       // a table skill book
    PutBook(*role, kBookItem, 500);  // the same only id as the learnt skill
    PutBook(*role, kBookItem, 602);
    stage::LogCapture log;
    Mgr().InitCustomSkillLv();
    std::vector<std::int64_t> ids;
    // Collects the keys in iteration order, so the comparison covers the order of the entries as
    // well as which ones exist.
    for (const auto& entry : Mgr().GetAllCustomSkillLevel()) ids.push_back(entry.first);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{500, 600, 602}));
    EXPECT_EQ(Mgr().GetCustomSkillLv(500), 12) << "the hero's skill record carries the real level";
    EXPECT_EQ(Mgr().GetCustomSkillHeroOnlyID(500), 31);
    EXPECT_EQ(Mgr().GetCustomSkillLv(600), 1);
    // Only id 500 comes from both sources. The roster's entry stays at level 12 instead of falling
    // to a book's level 1, and the clash is logged once.
    EXPECT_EQ(log.Count(stage::LogLevel::Warning), 1u);

    roster->Clear();
    role->GetBag()->Clear();
    Mgr().InitCustomSkillLv();
    EXPECT_TRUE(Mgr().GetAllCustomSkillLevel().Empty()) << "rebuilt, not merged";
}

TEST_F(GameCustomSkillMgrTest, ListsFollowTheLevelEntries) {
    Role();
    Mgr().InitCustomSkill();
    for (std::int64_t id : {10, 11, 12}) {
        const S_CustomSkill s = Made(id, "s" + std::to_string(id));
        GamePlayerMgr::GetInstance().GetMaster()->GetCharInfo().m_iteminfo->AddCustomSkill(&s);
    }
    // The three records exist, but without level entries the result is nullopt, not an empty list.
    EXPECT_EQ(Mgr().GetCustomSkillList(true, false), std::nullopt) << "an empty level map, skills or not";

    // Unlearnt ones are the bag's books; 99 has no record.
    roster->Learnt(11, 8, 3);
    for (const std::int64_t book : {12, 10, 99}) PutBook(*GamePlayerMgr::GetInstance().GetMaster(), kBookItem, book);
    Mgr().InitCustomSkillLv();
    // Turns nullopt into an empty vector, so the lists compared below must be non-empty to prove
    // that a list came back.
    const auto ids = [](const std::optional<std::vector<CCustomSkill*>>& list) {
        std::vector<std::int64_t> out;
        if (list) {
            for (const CCustomSkill* s : *list) out.push_back(s->lOnlyID);
        }
        return out;
    };
    // The level map now runs 11, 12, 10, 99. Skipping the learnt 11 and the recordless 99 leaves
    // 12, 10, in bag order rather than by id.
    EXPECT_EQ(ids(Mgr().GetCustomSkillList(false, false)), (std::vector<std::int64_t>{12, 10}));
    EXPECT_EQ(ids(Mgr().GetCustomSkillList(false, true)), (std::vector<std::int64_t>{11}));
    // With the first argument true, learnt and unlearnt skills come together, in the order their
    // records were added rather than the level map's.
    EXPECT_EQ(ids(Mgr().GetCustomSkillList(true, false)), (std::vector<std::int64_t>{10, 11, 12}));
}

// The three records take one branch each: skill type 3 is passive, while type 1 splits by object
// type into group (4) and single (1).
TEST_F(GameCustomSkillMgrTest, TheDescriptionIsTheItemTextAndTheKindTexts) {
    S_CustomSkill passive = Made(1, "p");
    passive.nQuality = 3;
    passive.nSkillType = 3;
    S_CustomSkill group = Made(2, "g");
    group.nQuality = 5;
    group.nSkillType = 1;
    group.nSkillObjectType = 4;
    group.nNeedWeapon = 2;
    group.bOnlyMainLearn = true;
    S_CustomSkill single = Made(3, "s");
    single.nSkillType = 1;
    single.nSkillObjectType = 1;
    single.nNeedWeapon = 2;
    for (const S_CustomSkill* s : {&passive, &group, &single}) Mgr().AddCustomSkill(s);

    EXPECT_EQ(Mgr().GetCustomSkillDesc(1, "[323325]", true), "[323325]A skill of your own.<passive q3[323325]>[-]");
    // The flag drops only the outer colour and its closing mark; the colour still fills {1} inside
    // the kind text.
    EXPECT_EQ(Mgr().GetCustomSkillDesc(1, "[323325]", false), "A skill of your own.<passive q3[323325]>");
    stage::LogCapture log;
    EXPECT_EQ(Mgr().GetCustomSkillDesc(2, "", false), "A skill of your own.<group q5><blade>");
    // bOnlyMainLearn adds nothing to the text; its only trace here is the warning.
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "bOnlyMainLearn == true"));
    EXPECT_EQ(Mgr().GetCustomSkillDesc(3, "", false), "A skill of your own.<single q0><blade>");
    // Outside the six kinds no weapon is named: 0 would be the passive text.
    for (const std::int32_t kind : {0, 7, -1, INT32_MAX}) {
        // Writes through the returned pointer into the stored record, which the next description
        // reads. Unchecked, -1 would pick row 310, the single-target text, and INT32_MAX would
        // overflow the sum, so the range has to be tested before adding.
        Mgr().GetCustomSkill(3)->nNeedWeapon = kind;
        EXPECT_EQ(Mgr().GetCustomSkillDesc(3, "", false), "A skill of your own.<single q0>") << kind;
    }

    CItemTable::ResetStatics();
    // The record is still held, yet the whole text is empty: without the item's row the kind texts
    // are not given alone.
    EXPECT_EQ(Mgr().GetCustomSkillDesc(1, "[323325]", true), "") << "no row of the custom-skill item";
}

TEST_F(GameCustomSkillMgrTest, NamesCompareCultureAware) {
    EXPECT_FALSE(Mgr().CheckSameSkillName("Sword")) << "no skills";
    S_CustomSkill sword = Made(1, "Sword");
    S_CustomSkill cafe = Made(2, "caf\u00E9");
    S_CustomSkill unnamed = Made(3, "");
    // Replaces the empty string set by Made() with a null name, which must not compare equal to
    // "".
    unnamed.strSkillName = stage::NullableString();
    for (const S_CustomSkill* s : {&sword, &cafe, &unnamed}) Mgr().AddCustomSkill(s);
    EXPECT_TRUE(Mgr().CheckSameSkillName("Sword"));
    // A zero-width space carries no weight in a culture-aware comparison, so this still matches
    // Sword.
    EXPECT_TRUE(Mgr().CheckSameSkillName("Sw\u200Bord"));
    // The stored name has the single character U+00E9; here it is an e followed by a combining
    // acute accent, which is canonically the same text. Case, by contrast, does count.
    EXPECT_TRUE(Mgr().CheckSameSkillName("cafe\u0301"));
    EXPECT_FALSE(Mgr().CheckSameSkillName("sword"));
    EXPECT_FALSE(Mgr().CheckSameSkillName("")) << "a skill without a name bears none";
}

TEST_F(GameCustomSkillMgrTest, RenameAndTrickChecksTakeTheFirstAdded) {
    // 0 stands for no match, in both checks.
    EXPECT_EQ(Mgr().CheckCustomSkillReName(), 0);
    EXPECT_EQ(Mgr().CheckCustomSkillTrickNeedActive(), 0);
    S_CustomSkill plain = Made(30, "a");
    S_CustomTrick on;
    on.nTrickID = 1;
    on.bActive = true;
    S_CustomTrick off;
    off.nTrickID = 2;
    // The inactive trick comes first and the active one last, the reverse of skill 20, to show
    // that only the last trick decides.
    plain.vecTrick = {off, on};
    S_CustomSkill renameFirst = Made(20, "b");
    renameFirst.bCanReName = true;
    renameFirst.vecTrick = {on, off};
    S_CustomSkill renameLater = Made(10, "c");
    renameLater.bCanReName = true;
    renameLater.vecTrick = {off};
    for (const S_CustomSkill* s : {&plain, &renameFirst, &renameLater}) Mgr().AddCustomSkill(s);
    // Skills 20 and 10 can both be renamed; 20 wins because it was added earlier, although 10 is
    // the lower id.
    EXPECT_EQ(Mgr().CheckCustomSkillReName(), 20);
    EXPECT_EQ(Mgr().CheckCustomSkillTrickNeedActive(), 20) << "30's last trick is active";
}

}  // namespace
