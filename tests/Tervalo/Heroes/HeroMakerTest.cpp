// New hero characters made on the client from the hero table: the tavern's
// rolled ones, the display record of a row and the specific-hero rewards,
// and the tavern's slots with their standing places.

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CHero_WuXingTable.h"
#include "TervaloUtil/Tables/CHero_WuXingTableFixture.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CSpecificHeroTable.h"
#include "TervaloUtil/Tables/CSpecificHeroTableFixture.h"
#include "tests/Tervalo/Heroes/HeroGrowthSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

namespace heromakertest {

// Row 10 rolls one range in each filler, in the fillers' order; rows 20 and
// 30 are plain rows of the money pool.
const tablefixture::Cells kRolledRow{{"m_nID", "10"},
                                     {"m_nSilverRate", "5"},
                                     {"m_nLevel", "12"},
                                     {"m_nCamp", "2"},
                                     {"m_nAge", "30"},
                                     {"m_nSects", "3"},
                                     {"m_nInitGenius", "7"},
                                     {"m_strDefineSkill", "11|12"},
                                     {"m_nDefineWaiGong", "11"},
                                     {"m_nDefineXinFa", "12"},
                                     {"m_nDefineShenFa", "13"},
                                     {"m_strJingMai", "301|302"},
                                     {"m_nInitWeaponID", "2001"},
                                     {"m_strWuXinRate", "40*60"},
                                     {"m_strInitFightLv1", "3*9|5|5|5|5"},
                                     {"m_strGrowUpAttr", "2*4|6"},
                                     {"m_strInitWuXue", "1*3|8"},
                                     {"m_strHPMax", "100*200"},
                                     {"m_strMPMax", "70"},
                                     {"m_strCritDefPer", "1*5"}};

// Covers heroes made on the client. Queued draws stand in for chance, and the number left over
// shows how many rolls a call made. Most tests fill a record of their own and read it back field
// by field, while the tavern tests go through the roster and also look at the saved hero block of
// the role. The hero, item, aptitude and specific-hero tables are small and chosen so that each
// column leads to one visible value.
class HeroMakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        role = herogrowthtest::FreshRole();
        GameHeroMgr::Instance().InitHeroMgr();
        // Only row 10 has a silver rate, and only rows 20 and 30 have money rates. They sum to
        // 100, so a draw reads directly as a place in the money pool.
        InstallHeroes(
            {kRolledRow, {{"m_nID", "20"}, {"m_nMoneyRate", "30"}}, {{"m_nID", "30"}, {"m_nMoneyRate", "70"}}});
        // Row 10's weapon must exist as an equip item for the hero to be given one.
        tablefixture::Install<CItemTable, CItemTableFixture>(
            {{{"m_nID", "2001"}, {"m_strName", "Sword"}, {"m_strType", "Equip"}}});
        // An aptitude of 50 leads to quality 3. Other values have no row here, and the hero then
        // keeps quality 1.
        tablefixture::Install<CHero_WuXingTable, CHero_WuXingTableFixture>(
            {{{"m_nWuXingValue", "50"}, {"m_nQualityMax", "3"}}});
        // The three rows cover the cases of the hero column: a fixed row, -1 for a random one, and
        // 99, which the hero table doesn't have.
        tablefixture::Install<CSpecificHeroTable, CSpecificHeroTableFixture>(
            {{{"m_nID", "1"}, {"m_nHeroID", "10"}, {"m_nStarLv", "3"}, {"m_nLevel", "20"}},
             {{"m_nID", "2"}, {"m_nHeroID", "-1"}, {"m_nStarLv", "2"}, {"m_nLevel", "5"}},
             {{"m_nID", "3"}, {"m_nHeroID", "99"}, {"m_nStarLv", "1"}, {"m_nLevel", "4"}}});
    }
    void TearDown() override {
        // Drops unused draws, which the next test would otherwise take first.
        stage::ChanceSource::ResetInstance();
        herogrowthtest::ForgetRole();
        for (auto reset : {&CHeroTable::ResetStatics, &CItemTable::ResetStatics, &CHero_WuXingTable::ResetStatics,
                           &CSpecificHeroTable::ResetStatics}) {
            reset();
        }
    }
    static void InstallHeroes(const std::vector<tablefixture::Cells>& rows) {
        // The reset before the install makes sure that a test's own rows take the place of those
        // from SetUp.
        CHeroTable::ResetStatics();
        tablefixture::Install<CHeroTable, CHeroTableFixture>(rows);
    }
    static void Draws(std::initializer_list<int> values) { stage::ChanceSource::GetInstance().QueueDraws(values); }
    // Comparing this with the number queued shows how many values a call took.
    static std::size_t DrawsLeft() { return stage::ChanceSource::GetInstance().QueuedDraws(); }

    std::shared_ptr<CMainRole> role;
};

// A cell such as "3*9" is a range and costs one draw, a plain number costs none. The fillers take
// their draws in a fixed order, so a new roll in between would shift every value after it.
TEST_F(HeroMakerTest, ARolledTavernHeroTakesTheRowItsRollsInOrderAndTouchesNoList) {
    // First layer 3, growth 3, comprehension kind 1, aptitude, HP, then
    // attribute 33 (not kept, still rolled), the weapon's quality; 77 stays
    // queued.
    Draws({4, 3, 2, 50, 150, 5, 0, 77});
    const auto heroOwner = std::make_shared<CHero>();
    CHero& hero = *heroOwner;
    // A row id of 10 names the row directly, so no draw is spent on choosing one.
    ASSERT_TRUE(GameHeroMgr::RandHero(&hero, true, false, 10));
    // Only the 77 may be left. Had one roll been skipped, two would remain; one roll too many
    // would take it.
    EXPECT_EQ(DrawsLeft(), 1u);
    EXPECT_NE(hero.OnlyID(), 0);
    EXPECT_EQ(std::make_tuple(hero.ID(), hero.GetLevel(), hero.Camp(), hero.GetAge(), hero.GetSects(), hero.State()),
              std::make_tuple(10, 12, 2, 30, 3, static_cast<std::int32_t>(eHS_WineHouse)));
    // The first entry of the cell belongs to attribute 3 and the next to attribute 4. The rolled
    // value goes into both the current and the initial attribute.
    EXPECT_EQ(std::make_tuple(hero.GetBaseAttribute(3), hero.GetInitBaseAttribute(3), hero.GetBaseAttribute(4)),
              std::make_tuple(4, 4, 5));
    // The growth cell starts at attribute 3 as well, while the comprehension cell checked next
    // starts at kind 1.
    EXPECT_EQ(std::make_tuple(hero.GetGrowUpAttr(3), hero.GetGrowUpAttr(4)), std::make_tuple(3, 6));
    EXPECT_EQ(std::make_tuple(hero.GetSkillWuXing(1), hero.GetSkillWuXing(2)), std::make_tuple(2, 8));
    EXPECT_EQ(hero.GetBaseAttribute(1), 50);
    EXPECT_EQ(hero.GetQuality(), 3) << "the quality follows the rolled aptitude";
    EXPECT_EQ(std::make_tuple(hero.GetHeroInfo().GetvAttr(1), hero.GetHeroInfo().GetvAttr(2)),
              std::make_tuple(150, 70));
    EXPECT_EQ(std::make_tuple(hero.GetBaseAttribute(2), hero.GetBaseAttribute(8)), std::make_tuple(0, 0))
        << "aptitude class and courage are not rolled";

    ASSERT_EQ(hero.GetSkillCount(), 2);
    for (std::int64_t id : {11, 12}) {
        const CCharSkill* skill = hero.GetSkillByID(id);
        ASSERT_NE(skill, nullptr) << id;
        EXPECT_EQ(std::make_tuple(skill->GetSkillLv(), skill->GetSkillMaxLv(), skill->GetSkillStar()),
                  std::make_tuple(1, 100, 0));
    }
    // Skill 13 is chosen for place 5 although the row teaches only 11 and 12, so a chosen id can
    // have no matching skill in the hero's list.
    EXPECT_EQ(std::make_tuple(hero.GetSelSkill(0), hero.GetSelSkill(4), hero.GetSelSkill(5)),
              std::make_tuple(11, 12, 13))
        << "the row's choice stands even for a skill it does not teach";
    EXPECT_NE(hero.GetHeroInfo().GetJingMaiByID(301), nullptr);
    EXPECT_NE(hero.GetHeroInfo().GetJingMaiByID(302), nullptr);
    ASSERT_NE(hero.GetEquip(2), nullptr);
    EXPECT_EQ(hero.GetEquip(2)->m_nItemID, 2001);

    // Rolling fills only the record passed in. The hero is not owned and appears in no state list
    // until some other call puts it there.
    EXPECT_EQ(GameHeroMgr::Instance().GetHeroCount(), 0);
    EXPECT_EQ(GameHeroMgr::Instance().GetHeroListByState(eHS_WineHouse), nullptr);

    const auto againOwner = std::make_shared<CHero>();
    CHero& again = *againOwner;
    // No value is queued for the weapon's quality this time; only the new id matters here.
    Draws({4, 3, 2, 50, 150, 5});
    ASSERT_TRUE(GameHeroMgr::RandHero(&again, true, false, 10));
    EXPECT_NE(again.OnlyID(), hero.OnlyID()) << "every rolled hero gets a new only id";
}

// Making the display record resets the hero first and then fills in what the row fixes. Ranges are
// not rolled and read as 0.
TEST_F(HeroMakerTest, TheDisplayRecordKeepsNoOnlyIDAndRollsNothing) {
    const auto heroOwner = std::make_shared<CHero>();
    CHero& hero = *heroOwner;
    // The record is filled beforehand so that the reset can be seen: the only id and the rolled
    // values must be gone afterwards.
    ASSERT_TRUE(GameHeroMgr::RandHero(&hero, true, false, 10));
    Draws({1, 2});
    ASSERT_TRUE(GameHeroMgr::CreateHeroPair(&hero, 10));
    EXPECT_EQ(DrawsLeft(), 1u) << "only the weapon's quality is drawn";
    EXPECT_EQ(hero.OnlyID(), 0) << "the reset's only id";
    // Attribute 3 and the aptitude are ranges in the row and come out as 0, while attribute 4 is
    // the plain number 5 and is kept.
    EXPECT_EQ(std::make_tuple(hero.GetBaseAttribute(3), hero.GetBaseAttribute(4), hero.GetBaseAttribute(1)),
              std::make_tuple(0, 5, 0));
    EXPECT_EQ(std::make_tuple(hero.GetHeroInfo().GetvAttr(1), hero.GetHeroInfo().GetvAttr(2)), std::make_tuple(0, 70));
    EXPECT_EQ(std::make_tuple(hero.GetGrowUpAttr(3), hero.GetGrowUpAttr(4)), std::make_tuple(0, 6));
    EXPECT_EQ(hero.GetSkillCount(), 2);
    EXPECT_EQ(hero.GetEquip(2)->m_nItemID, 2001);
    EXPECT_EQ(hero.GetQuality(), 1) << "no aptitude row for 0";

    // The reset comes before the row is looked up. A failed call therefore still wipes what the
    // record held.
    EXPECT_FALSE(GameHeroMgr::CreateHeroPair(&hero, 99));
    EXPECT_EQ(std::make_tuple(hero.ID(), hero.GetSkillCount()), std::make_tuple(0, 0)) << "left reset";
    EXPECT_FALSE(GameHeroMgr::CreateHeroPair(nullptr, 10));
    EXPECT_FALSE(GameHeroMgr::RandHero(nullptr, true, false, 10));
}

// The pool is walked by adding up the rates: with 30 and 70, draws 0 to 29 give row 20 and draws
// 30 to 99 give row 30.
TEST_F(HeroMakerTest, ARandomRowWalksTheMoneyOrTheSilverPool) {
    struct Case {
        bool bMoney;
        bool bSliver;
        int draw;
        std::int32_t id;
    };
    // 29 and 30 test both sides of the border. With neither flag set the money pool is used, and
    // with both set the silver pool wins.
    for (const Case& c : {Case{true, false, 29, 20}, Case{true, false, 30, 30}, Case{true, false, 0, 20},
                          Case{false, false, 99, 30}, Case{true, true, 0, 10}}) {
        Draws({c.draw});
        const auto heroOwner = std::make_shared<CHero>();
        CHero& hero = *heroOwner;
        // The row id -1 asks for a random row from the pool.
        ASSERT_TRUE(GameHeroMgr::RandHero(&hero, c.bMoney, c.bSliver, -1)) << c.draw;
        EXPECT_EQ(hero.ID(), c.id) << c.bMoney << c.bSliver << " draw " << c.draw;
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
    }

    // The only row left has a silver rate but no money rate, so the money pool adds up to 0.
    InstallHeroes({{{"m_nID", "10"}, {"m_nSilverRate", "5"}}});
    const auto heroOwner = std::make_shared<CHero>();
    CHero& hero = *heroOwner;
    EXPECT_FALSE(GameHeroMgr::RandHero(&hero, true, false, -1)) << "a money pool of 0 has no row";
    EXPECT_EQ(std::make_tuple(hero.ID(), hero.OnlyID()), std::make_tuple(0, std::int64_t{0}));
}

TEST_F(HeroMakerTest, ASpecificHeroTakesItsRowsStarsAndLevel) {
    // The specific row's stars and level go over the hero row's own: row 10 says level 12, but the
    // hero comes out at 20. Skills still come from the hero row.
    const GameHeroMgr::HeroPtr fixed = GameHeroMgr::GetSpecificHero(1);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(std::make_tuple(fixed->ID(), fixed->GetStarLevel(), fixed->GetLevel()), std::make_tuple(10, 3, 20));
    EXPECT_NE(fixed->OnlyID(), 0);
    EXPECT_EQ(fixed->GetSkillCount(), 2);

    // The draw picks the row from the money pool, where 29 is still inside the 30 of row 20.
    Draws({29});
    const GameHeroMgr::HeroPtr random = GameHeroMgr::GetSpecificHero(2);
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(std::make_tuple(random->ID(), random->GetStarLevel(), random->GetLevel()), std::make_tuple(20, 2, 5))
        << "hero -1: a row of the money pool";

    stage::LogCapture log;
    // There is no specific row 4, so there is no hero either, only the logged error.
    EXPECT_EQ(GameHeroMgr::GetSpecificHero(4), nullptr);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "SetShopSpecificHero: nSpecificID error"));
    const GameHeroMgr::HeroPtr missing = GameHeroMgr::GetSpecificHero(3);
    ASSERT_NE(missing, nullptr) << "a missing hero row gives the reset record, logged";
    // The id and the level are set even though the hero row was not found, so a non-null result
    // doesn't prove that the hero has any content. The skill count of 0 gives it away.
    EXPECT_EQ(std::make_tuple(missing->ID(), missing->GetLevel(), missing->GetSkillCount()), std::make_tuple(99, 4, 0));
    // One error from the missing specific row and one from the missing hero row.
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u);
}

// The editor's monster hero is the fixed hero of row 999; outside an editor
// run, or without the row, nothing is made.
TEST_F(HeroMakerTest, OnlyAnEditorRunLoadsTheEditorsMonsterHero) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    stage::AppInfo& app = stage::AppInfo::GetInstance();
    // An editor run alone is not enough: without row 999 the call logs an error and leaves the
    // lists empty.
    app.SetEditor(true);
    {
        stage::LogCapture log;
        roster.LoadHeroIDByEditor();
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "SetShopSpecificHero: nSpecificID error"));
        EXPECT_TRUE(roster.MonsterHeroInfo().empty()) << "no row 999";
    }
    tablefixture::Install<CSpecificHeroTable, CSpecificHeroTableFixture>(
        {{{"m_nID", "999"}, {"m_nHeroID", "10"}, {"m_nStarLv", "1"}, {"m_nLevel", "7"}}});
    // Now the row is there but the editor flag is off, so the flag is what blocks the call.
    app.SetEditor(false);
    roster.LoadHeroIDByEditor();
    EXPECT_TRUE(roster.MonsterHeroOnlyID().empty());
    EXPECT_TRUE(roster.MonsterHeroInfo().empty());

    app.SetEditor(true);
    roster.LoadHeroIDByEditor();
    // Reset before the next ASSERT, which leaves the test at once when it fails. The editor flag
    // would otherwise stay on for later tests.
    stage::AppInfo::ResetInstance();
    ASSERT_EQ(roster.MonsterHeroInfo().size(), 1u);
    const GameHeroMgr::HeroPtr& monster = roster.MonsterHeroInfo().front();
    EXPECT_EQ(std::make_tuple(monster->ID(), monster->GetLevel()), std::make_tuple(10, 7));
    ASSERT_EQ(roster.MonsterHeroOnlyID().size(), 1u);
    // The list keeps only ids unsigned while the hero's own is signed, hence the cast.
    EXPECT_EQ(roster.MonsterHeroOnlyID().front(), static_cast<std::uint64_t>(monster->OnlyID()));
    EXPECT_EQ(roster.GetMonsterHero(roster.MonsterHeroOnlyID().front()), monster);
    EXPECT_TRUE(roster.MonsterHero().empty()) << "no table id is listed";
    EXPECT_EQ(roster.GetHeroCount(), 0) << "a monster hero is never owned";
}

TEST_F(HeroMakerTest, RefillingARecordNeverHandsItsWeaponToThePlayer) {
    const auto heroOwner = std::make_shared<CHero>();
    CHero& hero = *heroOwner;
    ASSERT_TRUE(GameHeroMgr::RandHero(&hero, true, false, 10));
    CPack* bag = role->GetBag();
    ASSERT_NE(bag, nullptr);
    // The free bag places are counted after the first fill. Any weapon handed back by the two
    // refills would take up a place and lower the count.
    const std::int32_t free = ItemLogicCommon::GetNullBagCount(*bag);
    ASSERT_TRUE(GameHeroMgr::RandHero(&hero, true, false, 10));
    ASSERT_TRUE(GameHeroMgr::CreateHeroPair(&hero, 10));
    EXPECT_EQ(ItemLogicCommon::GetNullBagCount(*bag), free);
    EXPECT_EQ(hero.GetEquip(2)->m_nItemID, 2001);
}

TEST_F(HeroMakerTest, ARefreshFillsOnlyTheTavernsSlotsAndRerollsTheirPlaces) {
    HeroDataInfo& block = *role->GetCharInfo().m_heroinfo;
    // The number of saved slots decides how many records a refresh can place.
    block.m_lstShopHero = {std::make_shared<CHero>(), std::make_shared<CHero>()};
    GameHeroMgr& roster = GameHeroMgr::Instance();
    // Run again so that the roster takes up the two slots just put into the saved block.
    roster.InitHeroMgr();
    std::vector<S_Hero> records;
    for (std::int64_t id : {501, 502, 503, 504}) records.push_back(rostertest::Record(id, 20, eHS_WineHouse));
    // One draw for each of the four standing places, also for those without a slot.
    Draws({3, 0, 2, 1});
    roster.SetShopRandHero(records);
    ASSERT_EQ(roster.ShopHeroes().size(), 2u) << "the list of two slots takes two records";
    EXPECT_EQ(std::make_tuple(roster.ShopHeroes()[0]->OnlyID(), roster.ShopHeroes()[1]->OnlyID()),
              std::make_tuple(std::int64_t{501}, std::int64_t{502}));
    // The roster and the saved block hold the same slots, so filling one fills the other and no
    // copying back is needed.
    EXPECT_EQ(block.m_lstShopHero[1]->OnlyID(), 502) << "the slots are the saved records";
    EXPECT_EQ(block.m_lstShopHeroPos, (std::vector<std::int32_t>{3, 0, 2, 1}));
    // Places outside the list read as 0, the same as a real place 0, so the answer can't tell the
    // two apart.
    EXPECT_EQ(std::make_tuple(roster.GetShopHeroPos(0), roster.GetShopHeroPos(3), roster.GetShopHeroPos(5),
                              roster.GetShopHeroPos(-1)),
              std::make_tuple(3, 1, 0, 0));
    roster.SetShopHeroPos(2, -4);
    EXPECT_EQ(roster.GetShopHeroPos(2), 0) << "a negative place reads as 0";
    block.m_lstShopHeroPos.clear();
    // The list is empty, so the place for index 3 is appended and ends up at index 0.
    roster.SetShopHeroPos(3, 2);
    EXPECT_EQ(block.m_lstShopHeroPos, (std::vector<std::int32_t>{2})) << "a short list is appended to";

    EXPECT_EQ(roster.GetShopHeroByIndex(1), roster.ShopHeroes()[1]);
    EXPECT_EQ(roster.GetShopHeroByIndex(2), nullptr);
    EXPECT_EQ(roster.GetShopHeroByIndex(-1), nullptr);
    // Clearing empties the record but keeps it in the list in the tavern state, so the other slots
    // keep their indexes. The call with null below does nothing.
    GameHeroMgr::ClearShopHero(roster.ShopHeroes()[0].get());
    GameHeroMgr::ClearShopHero(nullptr);
    EXPECT_EQ(std::make_tuple(roster.ShopHeroes()[0]->ID(), roster.ShopHeroes()[0]->State()),
              std::make_tuple(0, static_cast<std::int32_t>(eHS_WineHouse)))
        << "a hired slot keeps a reset record";
}

TEST_F(HeroMakerTest, AClientRollFillsTheTavernUpToItsSlotAndRefusesOthers) {
    GameHeroMgr& roster = GameHeroMgr::Instance();
    HeroDataInfo& block = *role->GetCharInfo().m_heroinfo;
    ASSERT_TRUE(roster.ShopHeroes().empty());
    // Row 20 has no ranges and no weapon, so the hero itself takes no further draw and the second
    // value goes to the place.
    Draws({29, 2});  // the money pool's row 20, then the slot's place
    // Slot 1 of an empty list: slot 0 has to be created as well, so that the rolled hero stands at
    // the index asked for.
    roster.RandHero(1, true, false);
    EXPECT_EQ(DrawsLeft(), 0u);
    ASSERT_EQ(roster.ShopHeroes().size(), 2u);
    EXPECT_EQ(block.m_lstShopHero, roster.ShopHeroes()) << "the saved list follows";
    EXPECT_EQ(roster.ShopHeroes()[0]->ID(), 0) << "a reset record below the rolled slot";
    EXPECT_EQ(roster.ShopHeroes()[1]->ID(), 20);
    EXPECT_NE(roster.ShopHeroes()[1]->OnlyID(), 0);
    EXPECT_EQ(roster.GetShopHeroByIndex(1), roster.ShopHeroes()[1]) << "the state lists were rebuilt";

    stage::LogCapture log;
    // Index 4 and index -1 are both refused with an error and change nothing. Index 3, used below,
    // is still accepted.
    roster.RandHero(4, true, false);
    roster.SetServerShopRandHero(rostertest::Record(601, 30, eHS_WineHouse), -1);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "shophero: index out of range,index = 4"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "shophero: index out of range,index = -1"));
    EXPECT_EQ(roster.ShopHeroes().size(), 2u);

    // Slot 0 already exists, so its record is overwritten and the list keeps its length.
    roster.SetServerShopRandHero(rostertest::Record(601, 30, eHS_WineHouse), 0);
    // The list has two entries, so slot 3 is appended at index 2 without a filler. The client's
    // own roll above fills the gap instead.
    roster.SetServerShopRandHero(rostertest::Record(602, 30, eHS_WineHouse), 3);
    ASSERT_EQ(roster.ShopHeroes().size(), 3u) << "a slot past the list appends";
    EXPECT_EQ(std::make_tuple(roster.ShopHeroes()[0]->OnlyID(), roster.ShopHeroes()[2]->OnlyID()),
              std::make_tuple(std::int64_t{601}, std::int64_t{602}));
}

}  // namespace heromakertest
