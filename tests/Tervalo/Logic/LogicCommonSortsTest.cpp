// The orders of bag items and item rows: each comparison's keys in
// precedence, and lists with rows missing sorting inside their bounds.

#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroLogicCommon.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "Tervalo/PlayerData/CQuestInfo.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/PlayerData/CSkillSecret.h"
#include "TervaloUtil/Tables/CSkillSecretTableFixture.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CExp_CollectTableFixture.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"

namespace {

using namespace logiccommontest;

// Rows: equipment 2001 (weapon, level 5), 2002 (weapon, level 9), 2003
// (armor), 2004 (weapon, suit); skill books 3001, 3002; custom-skill book
// 5001; props 1001, 1002 and 1003 (exchangeable).
class LogicCommonSortsTest : public LogicCommonFixture {
protected:
    // The base set-up comes first because its reset clears the item table pointer; run after the
    // installs, it would take away the rows these tests read.
    void SetUp() override {
        LogicCommonFixture::SetUp();
        Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "1001"}, {"m_strType", "Prop"}, {"m_strQuality", "2*100"}},
            {{"m_nID", "1002"}, {"m_strType", "Prop"}, {"m_strQuality", "3*100"}},
            {{"m_nID", "1003"}, {"m_strType", "Prop"}, {"m_strExChangeInfo", "5|1001"}},
            {{"m_nID", "2001"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}},
            {{"m_nID", "2002"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}},
            {{"m_nID", "2003"}, {"m_strType", "Equip"}, {"m_strEquipType", "Armor"}},
            {{"m_nID", "2004"}, {"m_strType", "Equip"}, {"m_strEquipType", "Weapon"}, {"m_nSuitID", "3"}},
            {{"m_nID", "3001"}, {"m_strType", "Skill"}},
            {{"m_nID", "3002"}, {"m_strType", "Skill"}},
            {{"m_nID", "5001"}, {"m_strType", "ZCWuXue"}},
        });
        // Only 2001 and 2002 get an equipment row, so a case that turns on the table level has to
        // use these two. 2004 has none, and its cases are decided by the suit or by the item's own
        // level.
        Install<CEquipTable, CEquipTableFixture>(
            {{{"m_nID", "2001"}, {"m_nlevel", "5"}}, {{"m_nID", "2002"}, {"m_nlevel", "9"}}});
    }
    // The base reset does not cover the equipment table, so its pointer is cleared here; otherwise
    // the rows would still be installed for the next test.
    void TearDown() override {
        CEquipTable::m_instance = nullptr;
        LogicCommonFixture::TearDown();
    }
    // The last argument is the item's own level, which is separate from the m_nlevel of its
    // equipment row: Item(2001, 3, 1, 9) has intensify 9, own level 0 and table level 5.
    static std::shared_ptr<CCharItem> Item(std::int32_t id, std::int32_t quality, std::int32_t count = 1,
                                           std::int32_t intensify = 0, std::int32_t level = 0) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = id;
        item->m_nQuality = quality;
        item->m_nItemCount = count;
        item->m_nQiangHuaLevel = intensify;
        item->m_nLevel = level;
        return item;
    }
    static std::shared_ptr<const CItemPair> Row(std::int32_t id) { return CItemTable::Instance()->GetItemPair(id); }
};

TEST_F(LogicCommonSortsTest, ComItemKeysInPrecedence) {
    struct Case {
        const char* key;
        std::shared_ptr<CCharItem> first, second;
    };
    // Most cases set a lower key against the expected winner, so that passing proves the
    // precedence and not just the key. For instance 2002 at table level 9 leads 2001 at level 5
    // although the latter has intensify 9, and a book of quality 1 leads a plain item of quality
    // 7.
    const std::vector<Case> cases = {
        {"equipment before a custom-skill book", Item(2001, 1), Item(5001, 7)},
        {"custom-skill book before a skill book", Item(5001, 1), Item(3001, 7)},
        {"skill book before a plain item", Item(3001, 1), Item(1001, 7)},
        {"equipment: quality desc", Item(2001, 3), Item(2003, 2)},
        {"equipment: type asc", Item(2001, 3), Item(2003, 3)},
        {"equipment: suit first", Item(2004, 3), Item(2002, 3)},
        {"plain equipment: table level desc", Item(2002, 3), Item(2001, 3, 1, 9)},
        {"plain equipment: intensify desc", Item(2001, 3, 1, 4), Item(2001, 3, 1, 2)},
        {"suit equipment: item level desc", Item(2004, 3, 1, 0, 9), Item(2004, 3, 1, 9, 8)},
        {"skill books: quality desc", Item(3001, 4), Item(3002, 3)},
        {"skill books: larger number first", Item(3002, 3), Item(3001, 3)},
        {"skill books: count desc", Item(3001, 3, 9), Item(3001, 3, 2)},
        {"plain items: exchangeable last", Item(1001, 1), Item(1003, 7)},
        {"plain items: quality desc", Item(1001, 5), Item(1002, 4)},
        {"plain items: smaller number first", Item(1001, 3), Item(1002, 3)},
        {"plain items: count desc", Item(1001, 3, 9), Item(1001, 3, 2)},
    };
    // Both directions are checked: a comparison that gives a negative result one way round must
    // give a positive one the other way, or a sort built on it would depend on the input order.
    for (const Case& c : cases) {
        EXPECT_LT(LogicCommon::ComItem(c.first, c.second), 0) << c.key;
        EXPECT_GT(LogicCommon::ComItem(c.second, c.first), 0) << c.key;
    }
    // Zero has three sources here: equal keys, an id without a table row (999) and a null item.
    // The last two make the comparison answer 0 against an item that does have a row.
    EXPECT_EQ(LogicCommon::ComItem(Item(1001, 3), Item(1001, 3)), 0);
    EXPECT_EQ(LogicCommon::ComItem(Item(999, 3), Item(1001, 3)), 0);
    EXPECT_EQ(LogicCommon::ComItem(nullptr, Item(1001, 3)), 0);
}

TEST_F(LogicCommonSortsTest, ComItemPairKeysInPrecedence) {
    // These comparisons see table rows alone, with no bag item behind them, so quality is the
    // first number of m_strQuality: 1002 with "3*100" leads 1001 with "2*100", although 1001 is
    // the smaller number.
    const std::vector<std::pair<std::int32_t, std::int32_t>> firstBeforeSecond = {
        {2001, 1001},  // equipment first
        {2001, 2003},  // type asc
        {2004, 2002},  // suit rows first
        {2002, 2001},  // plain rows: level desc
        {1002, 1001},  // plain items: first quality desc
        {1001, 1003},  // exchangeable last
        {3001, 1001},  // skill books first
        {3002, 3001},  // skill books: larger number first
    };
    for (const auto& [a, b] : firstBeforeSecond) {
        EXPECT_LT(LogicCommon::ComItemPair(Row(a), Row(b)), 0) << a << " before " << b;
        EXPECT_GT(LogicCommon::ComItemPair(Row(b), Row(a)), 0) << a << " before " << b;
    }
}

TEST_F(LogicCommonSortsTest, SortsHandBackASortedCopyAndFilter) {
    // A custom-skill book meets plain items by the plain items' keys, so the
    // order is no total one with it; the list here leaves it out.
    LogicCommon::ItemList list = {Item(1002, 3), Item(2001, 3), Item(1001, 3), Item(3001, 3), Item(3002, 3)};
    // The copy has its own order but shares the item objects. Reading 1002 from its first entry
    // after the sort shows that the sort moves pointers and leaves the items themselves as they
    // were.
    const LogicCommon::ItemList original = list;
    LogicCommon::SortItem(list);
    std::vector<std::int32_t> ids;
    for (const auto& item : list) ids.push_back(item->m_nItemID);
    // All five items have quality 3, so kind and number decide: the equipment, the books from the
    // larger number down, then the plain items from the smaller number up.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2001, 3002, 3001, 1001, 1002}));
    EXPECT_EQ(original[0]->m_nItemID, 1002);

    LogicCommon::ItemList one = {Item(1001, 2)};
    // The second argument is the lowest quality kept. A list of one item is filtered too, so the
    // item of quality 2 goes and the list ends up empty.
    LogicCommon::SortSkillItem(one, 3);
    EXPECT_TRUE(one.empty());
    LogicCommon::ItemList kept = {Item(1001, 2), Item(1002, 3), Item(1001, 4)};
    LogicCommon::SortSkillItem(kept, 3);
    // Quality 3 equals the limit and stays, quality 2 goes. The size is asserted before indexing,
    // because a shorter list would make kept[0] an invalid access.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0]->m_nQuality, 4);
}

TEST_F(LogicCommonSortsTest, ListsWithMissingRowsAndTheGemOrderStayInBounds) {
    LogicCommon::ItemList items;
    LogicCommon::ItemPairList rows;
    // Every fourth item gets an id from 900, 904 and so on up to 1196, which never meets 1001 to
    // 1003, so none of these has a row. Such items and nulls compare equal to their neighbours
    // while items with rows still differ, which is not a valid ordering for std::sort: it could
    // read past the ends of the list. Hence the long list and the checks on what is left in it.
    for (int i = 0; i < 300; ++i) {
        items.push_back(i % 4 == 0 ? Item(900 + i, i % 7) : Item(1001 + i % 2, i % 7));
        if (i % 5 == 0) items.push_back(nullptr);
        rows.push_back(Row(i % 3 == 0 ? 2001 : 1001));
    }
    const std::size_t size = items.size();
    LogicCommon::SortItem(items);
    EXPECT_EQ(items.size(), size);
    // Nulls were added for each i divisible by 5, which makes 60 of the 300 rounds. The sort has
    // to keep them and not drop or duplicate one.
    EXPECT_EQ(std::count(items.begin(), items.end(), nullptr), 60);
    LogicCommon::SortGem(rows);
    EXPECT_EQ(rows.size(), 300u);
    // The count compares pointers, so it relies on the table handing out the same row object for
    // the same id each time. i divisible by 3 gives 100 of them. The order of the gems is left
    // open here.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), Row(2001)), 100);
}

TEST_F(LogicCommonSortsTest, InlayCandidatesPutSuitItemsAndHigherLevelsFirst) {
    // Two items that are not equipment are left unordered, even with qualities 3 and 5.
    EXPECT_EQ(LogicCommon::ComXiangQianItem(Item(1001, 3), Item(1002, 5)), 0);
    EXPECT_LT(LogicCommon::ComXiangQianItem(Item(2001, 1), Item(1002, 5)), 0);
    EXPECT_LT(LogicCommon::ComXiangQianItem(Item(2004, 1), Item(2002, 5)), 0);
    EXPECT_LT(LogicCommon::ComXiangQianItem(Item(2002, 1), Item(2001, 5)), 0);   // table level first
    // Same row and so the same table level: quality is next and beats the intensify level, 5 with
    // intensify 0 ahead of 4 with intensify 9.
    EXPECT_LT(LogicCommon::ComXiangQianItem(Item(2001, 5), Item(2001, 4, 1, 9)), 0);
}

TEST_F(LogicCommonSortsTest, MaterialsGroupByLevelInListOrder) {
    // This table is outside the fixture's resets, so the test installs it and clears it again in
    // its last line.
    Install<CExp_CollectTable, CExp_CollectTableFixture>(
        {{{"m_nLevel", "1"}, {"m_nLianDanExp", "5"}}, {{"m_nLevel", "2"}, {"m_nLianDanExp", "9"}}});
    LogicCommon::ItemList mats = {Item(1003, 1), nullptr, Item(1001, 1), Item(0, 1), Item(1002, 1)};
    LogicCommon::SortMatItem(mats, 2);
    std::vector<std::int32_t> ids;
    for (const auto& item : mats) ids.push_back(item->m_nItemID);
    // Only the null entry is dropped. The item with id 0 has no item row and still keeps its place
    // between 1001 and 1002.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1003, 1001, 0, 1002}));
    CExp_CollectTable::m_instance = nullptr;
}

TEST_F(LogicCommonSortsTest, QuestsByTypeThenLifeSkillQuestsFirst) {
    // Row ids and quest ids differ on purpose: a quest is found by m_nQuestID, so nQuestID 101 has
    // to lead to the row whose m_nID is 1.
    Install<CQuestTable, CQuestTableFixture>({{{"m_nID", "1"}, {"m_nQuestID", "101"}, {"m_strQuestType", "Side"}},
                                              {{"m_nID", "2"}, {"m_nQuestID", "102"}, {"m_strQuestType", "Main"}},
                                              {{"m_nID", "3"}, {"m_nQuestID", "103"}, {"m_strQuestType", "Side"}}});
    // 101 and 103 are both "Side" quests, so only this list can put 103 ahead. The fixture's reset
    // of CommonXML removes it again.
    CommonXML::Instance().m_lstLiveTaskIds = {103};
    const auto quest = [](std::int32_t id) {
        auto q = std::make_shared<CQuestInfo>();
        q->nQuestID = id;
        return q;
    };
    std::vector<std::shared_ptr<CQuestInfo>> quests = {quest(101), quest(999), quest(103), quest(102)};
    EXPECT_LT(LogicCommon::ComQuest(quest(102), quest(101)), 0);
    EXPECT_LT(LogicCommon::ComQuest(quest(103), quest(101)), 0);
    EXPECT_EQ(LogicCommon::ComQuest(quest(999), quest(101)), 0);
    LogicCommon::SortQuest(quests);
    // 999 has no row and compares equal to the others, so the final order is not fixed; the test
    // asks only that no quest is lost.
    EXPECT_EQ(quests.size(), 4u);
    CQuestTable::m_instance = nullptr;
}

TEST_F(LogicCommonSortsTest, HeroesExchangeSortThenTheMainHeroLeads) {
    // Quality, star, level, unique id and the main-hero mark of each hero.
    struct Keys {
        std::uint16_t quality, star, level;
        std::int64_t onlyID;
        bool main;
    };
    // Each hero is there for one key: 40 has the best quality, 30 the better star among quality 3,
    // 60 the higher level among star 1, and 20 and 50 tie on all of these and fall to the unique
    // id. 10 has the lowest quality but is the main hero.
    const std::vector<Keys> keys = {{3, 1, 10, 50, false}, {5, 1, 1, 40, false}, {3, 2, 1, 30, false},
                                    {3, 1, 10, 20, false}, {1, 0, 1, 10, true},  {3, 1, 20, 60, false}};
    HeroLogicCommon::HeroList heroes;
    for (const Keys& k : keys) {
        S_Hero record = rostertest::Record(k.onlyID);
        record.nQuality = k.quality;
        record.nStarLevel = k.star;
        record.ustLevel = k.level;
        record.bMainRole = k.main;
        heroes.push_back(CHero::Make());
        heroes.back()->SetServerData(record, false);
    }
    auto ids = [&heroes] {
        std::vector<std::int64_t> out;
        for (const auto& h : heroes) out.push_back(h->OnlyID());
        return out;
    };
    HeroLogicCommon::SortHero(heroes);
    // The main hero goes to the front past the sorted rest. The tie at quality 3, star 1 and level
    // 10 is settled by the smaller unique id, 20 before 50.
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{10, 40, 30, 60, 20, 50}));
    // Without a main hero in the list the order stays as sorted.
    heroes.erase(heroes.begin());
    HeroLogicCommon::SortHero(heroes);
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{40, 30, 60, 20, 50}));
}

TEST_F(LogicCommonSortsTest, CodexSecretAndCustomSkillComparisons) {
    // Codex rows: an active entry of the type first (only with a role), then
    // the codex quality desc, then the row id asc.
    EXPECT_LT(ItemLogicCommon::SortSkillItem(*Row(1002), *Row(1001)), 0);
    // Neither row gives a quality, so the row id decides.
    EXPECT_LT(ItemLogicCommon::SortSkillItem(*Row(2001), *Row(2002)), 0);
    // The entry is added under type 3, which the equipment comparison looks at and the skill
    // comparison does not: only SortEquipItem turns round and puts 2002 first.
    host->role->AddTuJian(3, 2002);
    EXPECT_GT(ItemLogicCommon::SortEquipItem(*Row(2001), *Row(2002)), 0);
    EXPECT_LT(ItemLogicCommon::SortSkillItem(*Row(2001), *Row(2002)), 0);  // another type
    host->DropRole();
    // With the role gone there is no active entry to consult, and the order falls back to the row
    // id.
    EXPECT_LT(ItemLogicCommon::SortEquipItem(*Row(2001), *Row(2002)), 0);

    CCustomSkill a, b;
    // Equal qualities leave the decision to the keys below, first the unique id and later the
    // level.
    a.nQuality = b.nQuality = 3;
    a.lOnlyID = 1;
    b.lOnlyID = 2;
    EXPECT_LT(SkillLogicCommon::ComCustomSkill(b, a), 0);  // unique id desc
    // The bag's custom-skill book of id 1 is at level 1, skill 2 at none.
    host->role = GamePlayerMgr::GetInstance().CreateMaster(GameParts::kRoleUid);
    auto book = Item(5001, 1);
    // The book's nOnlyInt is what ties it to the custom skill whose lOnlyID is 1.
    // InitCustomSkillLv has to run after the book is in the bag, or skill 1 would have no level
    // either.
    book->nOnlyInt = 1;
    host->role->GetBag()->AddItem(book);
    GameCustomSkillMgr::GetInstance().InitCustomSkillLv();
    EXPECT_LT(SkillLogicCommon::ComCustomSkill(a, b), 0);  // level before id
    b.nQuality = 4;
    // Quality outranks level: b at quality 4 leads although a alone has a level.
    EXPECT_LT(SkillLogicCommon::ComCustomSkill(b, a), 0);

    Install<CSkillSecretTable, CSkillSecretTableFixture>({{{"m_nID", "1"}, {"m_nQuality", "2"}},
                                                          {{"m_nID", "2"}, {"m_nQuality", "2"}},
                                                          {{"m_nID", "3"}, {"m_nQuality", "4"}}});
    const auto& secrets = CSkillSecretTable::Instance();
    EXPECT_LT(LogicCommon::SortSecretPair(*secrets->GetSkillSecretPair(3), *secrets->GetSkillSecretPair(1)), 0);
    // With quality 2 on both sides the smaller id leads, the reverse of the custom skills' unique
    // ids.
    EXPECT_LT(LogicCommon::SortSecretPair(*secrets->GetSkillSecretPair(1), *secrets->GetSkillSecretPair(2)), 0);
    CSkillSecret one, two, none;
    one.strSkillSecretID = 1;
    two.strSkillSecretID = 2;
    EXPECT_LT(LogicCommon::SortSkillSecret(one, two), 0);
    // An entry whose id was never set compares equal to one that has a row.
    EXPECT_EQ(LogicCommon::SortSkillSecret(none, two), 0);
    CSkillSecretTable::m_instance = nullptr;
}

std::shared_ptr<CCharSkill> LearntSkill(std::int64_t id, std::int64_t level) {
    auto skill = std::make_shared<CCharSkill>();
    skill->sSkillID = id;
    skill->sSkillLv = level;
    return skill;
}

std::vector<std::int64_t> SkillIDs(const SkillLogicCommon::CharSkillList& list) {
    std::vector<std::int64_t> ids;
    for (const auto& s : list) ids.push_back(s->GetSkillID());
    return ids;
}

TEST_F(LogicCommonSortsTest, SelectedSkillsFirstThenQualityLevelAndID) {
    // The cells are views of the arguments and not copies, so the texts must live until the table
    // has been filled. String literals do.
    const auto row = [](const char* id, const char* quality) {
        return std::vector<std::pair<std::string_view, std::string_view>>{{"m_nID", id}, {"m_nQuality", quality}};
    };
    Install<CSkillTable, CSkillTableFixture>(
        {row("3", "2"), row("7", "1"), row("10", "5"), row("11", "3"), row("12", "3"), row("13", "3")});
    SkillLogicCommon::CharSkillList list{LearntSkill(10, 1), LearntSkill(3, 1), LearntSkill(11, 2), LearntSkill(7, 1),
                                         LearntSkill(12, 4), LearntSkill(13, 4)};
    // The selected ids lead in the order given, not by quality: 7 has quality 1 and still precedes
    // 3 with quality 2. Of the others, 13 precedes 12 because the larger id wins at equal level.
    SkillLogicCommon::SortSkill(list, {7, 3});
    // Quality 5, then quality 3 by level (4, 4, 2) and id among equal levels.
    EXPECT_EQ(SkillIDs(list), (std::vector<std::int64_t>{7, 3, 10, 13, 12, 11}));

    // A selected id twice or of 0 takes its skill once; an id the list lacks adds nothing.
    SkillLogicCommon::SortSkill(list, {0, 11, 11, 99});
    // The input is the result of the sort before. 3 and 7 are no longer selected and drop to the
    // end with qualities 2 and 1, while 11 rises to the front from the last place.
    EXPECT_EQ(SkillIDs(list), (std::vector<std::int64_t>{11, 10, 13, 12, 3, 7}));

    // Skills without a row compare equal: the sort keeps them all, in bounds.
    SkillLogicCommon::CharSkillList holes;
    // The multiples of 3 from 102 to 138 become skill 10, which makes the 13 counted below; the
    // other 27 ids have no row.
    for (std::int64_t id = 100; id < 140; ++id) holes.push_back(LearntSkill(id % 3 == 0 ? 10 : id, id % 5));
    SkillLogicCommon::SortSkill(holes, {});
    EXPECT_EQ(holes.size(), 40u);
    EXPECT_EQ(std::count_if(holes.begin(), holes.end(), [](const auto& s) { return s->GetSkillID() == 10; }), 13);
    CSkillTable::m_instance = nullptr;
}

TEST_F(LogicCommonSortsTest, LearnableSkillsGroupedByLearnableAndChildType) {
    const auto entry = [](std::int64_t id, bool can, std::int32_t quality, std::int32_t child) {
        CCanLearnSkill e;
        e.nSkillID = id;
        e.bCanLearnSkill = can;
        e.m_nQuality = quality;
        e.m_nSkillChildType = child;
        return e;
    };
    const std::vector<CCanLearnSkill> books{entry(1, false, 5, 2), entry(2, true, 3, 1), entry(3, true, 3, 2),
                                            entry(4, false, 6, 1), entry(5, true, 4, 2), entry(6, true, 3, 3)};
    const auto ids = [](const std::vector<CCanLearnSkill>& list) {
        std::vector<std::int64_t> out;
        for (const auto& e : list) out.push_back(e.nSkillID);
        return out;
    };
    // Each sort works on its own copy, so the second one starts from the unsorted entries and not
    // from the first result.
    auto none = books;
    SkillLogicCommon::SortLearnSkill(none, 0);
    // Child type 0 singles out no group: learnable entries come first, then the rest, each by
    // falling quality. Entry 4 has the highest quality, 6, but cannot be learnt and so stands
    // behind all learnable ones. At quality 3 the order is 6, 3, 2.
    EXPECT_EQ(ids(none), (std::vector<std::int64_t>{5, 6, 3, 2, 4, 1}));
    auto two = books;
    SkillLogicCommon::SortLearnSkill(two, 2);
    // The entries of child type 2 now form the leading group, ahead of learnability: 1 cannot be
    // learnt but precedes 6, which can. Inside each group the learnable entries still lead.
    EXPECT_EQ(ids(two), (std::vector<std::int64_t>{5, 3, 1, 6, 2, 4}));
    std::vector<CCanLearnSkill> empty;
    SkillLogicCommon::SortLearnSkill(empty, 2);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
