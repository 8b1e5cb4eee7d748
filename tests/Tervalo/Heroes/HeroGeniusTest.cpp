// A hero's geniuses: the fetter rule over the formation, the genius steps of
// the recompute, the genius sums, genius levels with the draw of new
// geniuses and the re-roll of a hero's slots.

#include <gtest/gtest.h>

#include "Stage/core/ChanceSource.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"
#include "TervaloUtil/Tables/CGeniusProTableFixture.h"
#include "TervaloUtil/Tables/CGeniusTable.h"
#include "TervaloUtil/Tables/CGeniusTableFixture.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHeroTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Heroes/HeroGrowthSupport.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/MessageBoxTestSupport.h"

namespace {

using DW = DataWeight;
using Cells = tablefixture::Cells;

// Each test installs small genius tables, puts heroes into the roster singleton by table id and
// state, and writes genius ids straight into their slots. It then either runs the hero's recompute
// and reads the fight data, or asks the hero and the roster for sums, statuses and levels. Chance
// is scripted through queued draws, so a draw's result can be written down exactly. The roster,
// the tables, the draws and the lock list are shared statics. SetUp starts from a fresh role and
// TearDown resets what a test has filled.
class HeroGeniusTest : public boxtest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        Load(tips, "MessageTips");
        // The fresh role also resets the roster, so it has to come before any hero is added.
        role = herogrowthtest::FreshRole();
        // Text 370 is the tip for a newly drawn genius. Its {0} takes the genius name, so a genius
        // named Iron gives "awakened Iron".
        tablefixture::Install<CStringTable, CStringTableFixture>({{{"m_nID", "370"}, {"m_strInfo", "awakened {0}"}}});
        tablefixture::Install<CHeroTable, CHeroTableFixture>({{{"m_nID", "2"}, {"m_strName", "Lin"}}});
        // Queued draws live in a singleton. A value left over from another test would be taken by
        // the first draw here and shift all the expected results.
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
    }
    void TearDown() override {
        // The lock list set by the re-roll test lives in this singleton and would otherwise keep a
        // genius locked in later tests.
        HeroData::ResetInstance();
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
        herogrowthtest::ForgetRole();
        CGeniusProTable::ResetStatics();
        CGeniusTable::ResetStatics();
        CStringTable::ResetStatics();
        CHeroTable::ResetStatics();
        PopupFixture::TearDown();
    }
    static void Geniuses(const std::vector<Cells>& rows) {
        tablefixture::Install<CGeniusProTable, CGeniusProTableFixture>(rows);
    }
    static void Levels(const std::vector<Cells>& rows) { tablefixture::Install<CGeniusTable, CGeniusTableFixture>(rows); }
    // A roster hero of that table id and state.
    static GameHeroMgr::HeroPtr Add(std::int64_t lOnlyID, std::int32_t nID, std::int32_t eState) {
        // The state is given twice, once inside the record and once as the argument of AddHero.
        // Both come from the same parameter, so they can't disagree.
        const S_Hero r = rostertest::Record(lOnlyID, nID, eState);
        return GameHeroMgr::Instance().AddHero(&r, eState);
    }
    // The formation: heroes of these table ids.
    static void Formation(const std::vector<std::int32_t>& ids) {
        // Only ids start at 101, which leaves the low ones free. Tests add their own heroes as 1
        // and 2 next to a formation without a clash.
        std::int64_t only = 100;
        for (const std::int32_t id : ids) Add(++only, id, eHS_Fight);
    }
    static void Slots(CHero& hero, const std::vector<std::int32_t>& ids) {
        HeroInfo& h = hero.GetHeroInfo();
        // Clearing first lets a test call this again on the same hero to try another slot order.
        // An id of 0 stands for a slot that holds no genius yet.
        h.m_lstGeniusID.clear();
        for (const std::int32_t id : ids) {
            auto slot = std::make_shared<CGeniusInfo>();
            slot->nGeniusID = id;
            h.m_lstGeniusID.push_back(slot);
        }
    }
    std::vector<std::string> Tips() const { return {tips.Queue().begin(), tips.Queue().end()}; }
    MessageTipsLogic tips;
    std::shared_ptr<CMainRole> role;
};

// The rule compares distinct fetter ids with the table ids of the heroes in the fight state. Extra
// heroes do no harm, as 5, 7, 9 still meets 5 and 7, while a repeated hero can't stand in for a
// missing one.
TEST_F(HeroGeniusTest, FettersNeedEveryCompanionInTheFormationEachCountedOnce) {
    struct Case {
        std::vector<std::int32_t> formation;
        std::vector<std::int32_t> fetters;
        bool met;
    };
    const Case cases[] = {
        {{5, 7, 9}, {5, 7}, true},
        {{5, 9}, {5, 7}, false},
        {{5, 5}, {5, 7}, false},  // two heroes of id 5 count fetter 5 once
        {{5, 5}, {5}, true},
        {{5, 7}, {}, false},      // a plain genius never meets the rule
        {{}, {5}, false},
    };
    for (const Case& c : cases) {
        // Without this the heroes of the previous case would stay in the formation and meet
        // fetters they should not.
        GameHeroMgr::ResetInstance();
        Formation(c.formation);
        EXPECT_EQ(CHero::IsFetterMet(c.fetters), c.met) << c.formation.size() << " heroes, " << c.fetters.size();
    }
    // The fetter bonuses stop at the first genius whose fetters are not met.
    Geniuses({{{"m_nID", "1"}, {"m_strHeroID", "5"}, {"m_strFightLv1", "3*4"}, {"m_strFightLv2Per", "26*20"}},
              {{"m_nID", "2"}, {"m_strHeroID", "8"}, {"m_strFightLv1", "3*100"}},
              {{"m_nID", "3"}, {"m_strHeroID", "5"}, {"m_strFightLv1", "3*1000"}}});
    GameHeroMgr::ResetInstance();
    Formation({5});
    // This hero is never added to the roster. The fetters are judged by who stands in the
    // formation, not by whether the hero itself is there.
    CHero bare;
    Slots(bare, {1, 2, 3});
    GameHeroMgr::Instance().ApplyFetters(bare);
    // Genius 1 needs hero 5, who is present, so attribute 3 gets 4. Genius 2 needs the absent hero
    // 8 and ends the walk. Genius 3 would be met by hero 5 but is not reached, so its 1000 is not
    // added.
    EXPECT_EQ(bare.GetHeroInfo().m_cFightLV1->GetData(3, DW::DataFlag_auras), 4);
    EXPECT_EQ(bare.GetHeroInfo().m_cFightLV2->GetData(26, DW::DataFlag_skill), 20);

    // A hero outside the formation has no active genius.
    Geniuses({{{"m_nID", "1"}, {"m_strHeroID", "5|7"}}});
    GameHeroMgr::ResetInstance();
    Formation({5, 7});
    // Both heroes have table id 2 and the formation holds 5 and 7 for both, so the state is the
    // only difference between the two answers.
    const GameHeroMgr::HeroPtr idle = Add(1, 2, eHS_Normal);
    const GameHeroMgr::HeroPtr fighting = Add(2, 2, eHS_Fight);
    EXPECT_FALSE(GameHeroMgr::Instance().IsActive(idle.get(), 1));
    EXPECT_TRUE(GameHeroMgr::Instance().IsActive(fighting.get(), 1));
}

// The first genius has fetters, the other two have none. Running once with the fetters met and
// once without shows that the layers depend on the formation while the fractions and counts stay
// the same in both runs.
TEST_F(HeroGeniusTest, MetFettersApplyTheLayersAndPlainGeniusesOnlyTheirFractions) {
    Geniuses({
        {{"m_nID", "1"}, {"m_strHeroID", "5|7"}, {"m_strFightLv1", "3*4"}, {"m_strFightLv2", "3*9"},
         {"m_strFightLv2Per", "26*20"}},
        {{"m_nID", "2"}, {"m_strFightLv1", "4*50"}, {"m_strFightLv2", "4*50"}, {"m_fPickGrassPer", "0.2"},
         {"m_fAddExpPer", "0.1"}, {"m_fAddMoneyPer", "0.3"}, {"m_nBagCount", "4"}, {"m_nViewRange", "2"}},
        {{"m_nID", "3"}, {"m_fAddMoneyPer", "-0.5"}, {"m_fPickGrassPer", "-1"}, {"m_nBagCount", "-3"},
         {"m_nViewRange", "-9"}},
    });
    for (const bool both : {true, false}) {
        GameHeroMgr::ResetInstance();
        Formation(both ? std::vector<std::int32_t>{5, 7} : std::vector<std::int32_t>{5});
        // The hero fights too, but its table id 2 is no one's fetter, so it doesn't change which
        // fetters are met.
        const GameHeroMgr::HeroPtr hero = Add(1, 2, eHS_Fight);
        Slots(*hero, {1, 2, 3});
        // The fight layers are filled by the recompute, so they are read only after it has run
        // with the slots in place.
        hero->Update();
        const HeroInfo& h = hero->GetHeroInfo();
        EXPECT_EQ(h.m_cFightLV1->GetData(3, DW::DataFlag_auras), both ? 4 : 0);
        EXPECT_EQ(h.m_cFightLV2->GetData(3, DW::DataFlag_skill), both ? 9 : 0);
        // Attribute 26 comes from the separate Per column, yet it lands in the same second layer
        // and under the same flag as the plain column's attribute 3.
        EXPECT_EQ(h.m_cFightLV2->GetData(26, DW::DataFlag_skill), both ? 20 : 0);
        EXPECT_EQ(h.m_cFightLV1->GetData(4, DW::DataFlag_auras), 0) << "the plain genius adds nothing";
        EXPECT_EQ(h.m_cFightLV2->GetData(4, DW::DataFlag_skill), 0);
        // Genius 3 carries negative values for several of these sums, and they are left out
        // instead of subtracted. Grass stays 0.2 and not -0.8, money 0.3 and not -0.2, the bag 4
        // and not 1, the view range 2 and not -7.
        EXPECT_FLOAT_EQ(hero->GetGeniusPickPer(1), 0.2f);
        EXPECT_FLOAT_EQ(hero->GetGeniusPickOrePer(), 0.0f);
        EXPECT_FLOAT_EQ(hero->GetGeniusAddExpPer(), 0.1f);
        EXPECT_FLOAT_EQ(hero->GetGeniusMoneyPer(), 0.3f);
        EXPECT_EQ(hero->GetGeniusBagCount(), 4);
        EXPECT_EQ(hero->GetGeniusViewRange(), 2);
    }
}

// Slot order matters here. An unmet genius cuts off the statuses of those after it, and in the
// first slot it makes the damage queries answer with nothing at all.
TEST_F(HeroGeniusTest, AnUnmetFetterFirstVoidsTheDamageQueriesAndEndsTheStatuses) {
    Geniuses({
        {{"m_nID", "1"}, {"m_strHeroID", "5"}, {"m_nAddStatus", "5"}, {"m_strSkillDamPer", "1*100"},
         {"m_strSexDamPer", "1*40"}, {"m_strMonsterDamPer", "2*50"}},
        {{"m_nID", "2"}, {"m_strHeroID", "8"}, {"m_nAddStatus", "7"}},
        {{"m_nID", "3"}, {"m_strHeroID", "7"}, {"m_nAddStatus", "9"}, {"m_strSkillDamPer", "1*30"},
         {"m_strMonsterDamPer", "2*50|3*10"}},
        {{"m_nID", "4"}, {"m_strHeroID", "8"}},
    });
    Formation({5, 7});
    const GameHeroMgr::HeroPtr hero = Add(1, 2, eHS_Fight);

    // Genius 2 needs hero 8, who is absent, so the list ends after status 5. Status 9 is lost
    // although its own fetter, hero 7, is in the formation.
    Slots(*hero, {1, 2, 3});
    EXPECT_EQ(hero->GetGeniusStatus(), (std::vector<std::int32_t>{5}));

    Slots(*hero, {1, 3});
    EXPECT_EQ(hero->GetGeniusStatus(), (std::vector<std::int32_t>{5, 9}));
    // The table holds per mille and the met geniuses add up: 100 + 30 = 130, which reads as 0.13.
    EXPECT_FLOAT_EQ(hero->GetGeniusSkillDamPer(1), 0.13f);
    const auto race = hero->GetGeniusRaceDamPer();
    ASSERT_TRUE(race.has_value());
    EXPECT_FLOAT_EQ(*race->Find(2), 0.1f) << "two met geniuses of 50 per mille";
    // Only genius 3 names race 3, with 10 per mille, so a race named by a single genius still has
    // its own entry in the sum.
    EXPECT_FLOAT_EQ(*race->Find(3), 0.01f);
    Slots(*hero, {1});
    EXPECT_FLOAT_EQ(*hero->GetGeniusRaceDamPer()->Find(2), 0.05f);

    // The unmet genius 4 now stands first. Geniuses 1 and 3 are met as before, but the skill share
    // drops to 0 and the two optional results come back empty, so callers must test them before
    // reading.
    Slots(*hero, {4, 1, 3});
    EXPECT_FLOAT_EQ(hero->GetGeniusSkillDamPer(1), 0.0f);
    EXPECT_FALSE(hero->GetGeniusSexDamPer().has_value());
    EXPECT_FALSE(hero->GetGeniusRaceDamPer().has_value());
}

TEST_F(HeroGeniusTest, OnlyTheMainHeroAddsItsGeniusMoveSpeed) {
    Geniuses({{{"m_nID", "1"}, {"m_fMoveSpeedPer", "0.2"}, {"m_nBagCount", "3"}}, {{"m_nID", "2"}, {"m_fMoveSpeedPer", "-0.4"}}});
    const GameHeroMgr::HeroPtr other = Add(1, 2, eHS_Fight);
    Slots(*other, {1, 2});
    // A value no genius here could give is set first, so that an unwanted write by the other
    // hero's recompute would show.
    role->SetAddMoveSpeedPer(0.5f);
    other->Update();
    EXPECT_FLOAT_EQ(role->GetAddMoveSpeedPer(), 0.5f);

    const GameHeroMgr::HeroPtr main = Add(2, 2, eHS_Fight);
    // The mark has to be set before the recompute, since that is when the speed is passed on to
    // the role.
    main->IsMainHero(true);
    Slots(*main, {1, 2});
    main->Update();
    // The old 0.5 is replaced, not added to, and the negative -0.4 is left out: the result is 0.2,
    // neither 0.7 nor -0.2.
    EXPECT_FLOAT_EQ(role->GetAddMoveSpeedPer(), 0.2f) << "the tricks' share (none) and the positive genius share";
    // Both fighting heroes carry the genius with 3 bag places. A sum over the formation would give
    // 6.
    EXPECT_EQ(GameHeroMgr::Instance().GetGeniusBagCount(), 3) << "the main hero's";
}

// A row's need is the price of reaching that level. From level 1 with 3 + 30 = 33, level 2 takes
// 10 and level 3 takes 20, and the last 3 are dropped because no further row exists. Two levels
// gained fill two empty slots, both from level 3's range without the owned 12.
TEST_F(HeroGeniusTest, GeniusLevelsDrawNewGeniusesFromTheNewLevelsRange) {
    Levels({
        {{"m_nLevel", "1"}, {"m_nNeedExp", "0"}},
        {{"m_nLevel", "2"}, {"m_nNeedExp", "10"}, {"m_strRange", "11|12"}},
        {{"m_nLevel", "3"}, {"m_nNeedExp", "20"}, {"m_strRange", "11|12|13|14"}},
    });
    Geniuses({{{"m_nID", "11"}, {"m_strName", "Iron"}},
              {{"m_nID", "12"}, {"m_strName", "Wind"}},
              {{"m_nID", "13"}, {"m_strName", "Fire"}},
              {{"m_nID", "14"}, {"m_strName", "Rain"}}});
    for (const bool show : {true, false}) {
        GameHeroMgr::ResetInstance();
        const GameHeroMgr::HeroPtr hero = Add(1, 2, eHS_Fight);
        hero->SetGeniusLv(1);
        hero->SetGeniusExp(3);
        Slots(*hero, {12, 0, 0, 0});
        stage::ChanceSource::GetInstance().QueueDraws({0, 1});  // pool 11, 13, 14: 11, then 14
        // The tip queue carries over between the two passes, so only the entries added after this
        // point are compared.
        const std::size_t before = tips.Queue().size();
        EXPECT_TRUE(GameHeroMgr::Instance().AddGeniusExp(1, 30, show));
        EXPECT_EQ(hero->GetGeniusLv(), 3);
        EXPECT_EQ(hero->GetGeniusExp(), 0) << "no row past the top level";
        EXPECT_EQ(hero->GetHeroInfo().GetGeniusIDList(),
                  show ? (std::vector<std::int32_t>{12, 11, 14, 0}) : (std::vector<std::int32_t>{12, 0, 0, 0}));
        const std::vector<std::string> shown(tips.Queue().begin() + static_cast<std::ptrdiff_t>(before), tips.Queue().end());
        EXPECT_EQ(shown, show ? (std::vector<std::string>{"awakened Iron", "awakened Rain"}) : std::vector<std::string>{});
        // Any draw still queued must go, or the next pass would start with it instead of its own.
        stage::ChanceSource::GetInstance().ClearQueuedDraws();
        // At the highest level nothing changes.
        EXPECT_FALSE(GameHeroMgr::Instance().AddGeniusExp(1, 30, show));
        EXPECT_EQ(hero->GetGeniusLv(), 3);
        EXPECT_EQ(hero->GetGeniusExp(), 0);
    }
    // Short of the next need the experience is kept and nothing is drawn.
    GameHeroMgr::ResetInstance();
    const GameHeroMgr::HeroPtr hero = Add(1, 2, eHS_Fight);
    hero->SetGeniusLv(1);
    // Level 2 needs 10, so 9 is stored and the answer is false: the result tells of a level
    // gained, not of experience taken.
    EXPECT_FALSE(GameHeroMgr::Instance().AddGeniusExp(1, 9, true));
    EXPECT_EQ(hero->GetGeniusExp(), 9);
}

// The first slot stays, and so does a locked genius. That leaves 22, 24 and 25 to be replaced, in
// slot order, by geniuses of the level's range that the hero doesn't own.
TEST_F(HeroGeniusTest, ResetRerollsTheUnlockedSlotsAfterTheFirst) {
    Levels({{{"m_nLevel", "5"}, {"m_strRange", "21|22|23|24|25|31|32|33|34"}}});
    Geniuses({{{"m_nID", "31"}, {"m_strName", "A"}}, {{"m_nID", "32"}, {"m_strName", "B"}},
              {{"m_nID", "33"}, {"m_strName", "C"}}, {{"m_nID", "23"}, {"m_strName", "Kept"}}});
    const GameHeroMgr::HeroPtr hero = Add(1, 2, eHS_Fight);
    hero->SetGeniusLv(5);
    Slots(*hero, {21, 22, 23, 24, 25});
    // The list holds genius ids, not slot numbers: 23 here is the genius in the third slot.
    HeroData::GetInstance().m_lstLock = {23};  // locked on the hero screen
    // A drawn genius leaves the pool, so index 0 three times gives three different ones and no
    // duplicate can fill two slots.
    stage::ChanceSource::GetInstance().QueueDraws({0, 0, 0});  // pool 31..34: 31, 32, 33
    const std::size_t before = tips.Queue().size();
    ASSERT_TRUE(GameHeroMgr::Instance().ResetGenius(hero));
    EXPECT_EQ(hero->GetHeroInfo().GetGeniusIDList(), (std::vector<std::int32_t>{21, 31, 23, 32, 33}));
    EXPECT_EQ(tips.Queue().size() - before, 3u);

    // Asked for more than the pool holds, the whole pool is drawn.
    const auto all = GameHeroMgr::RandGenius({21, 22, 23, 24, 25}, 9, 5);
    ASSERT_TRUE(all.has_value());
    // No draws are queued for this call, so the order is left to chance and only the set of ids
    // can be compared.
    std::vector<std::int32_t> sorted = *all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::int32_t>{31, 32, 33, 34}));
    EXPECT_FALSE(GameHeroMgr::RandGenius({}, 0, 5).has_value());
    EXPECT_FALSE(GameHeroMgr::RandGenius({21, 22, 23, 24, 25, 31, 32, 33, 34}, 1, 5).has_value()) << "nothing left";
    // Level 9 has no row, which gives an empty list. A count of 0 or a used-up pool gives no value
    // at all, so the two outcomes have to be told apart.
    EXPECT_EQ(GameHeroMgr::RandGenius({}, 1, 9), std::vector<std::int32_t>{}) << "no range";
}

}  // namespace
