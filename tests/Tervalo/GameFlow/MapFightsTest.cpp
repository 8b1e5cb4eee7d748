// The map fights: the formation and TP checks with their tips, the choice
// between a server fight and a client fight, the hub's team builder, the
// end of a fight with its sounds, the injuries, the drops and the
// experience multipliers.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "Tervalo/Logic/LogicCommon.h"
#include "TervaloUtil/Tables/CDropItemElement.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/GameFlow/HubTestSupport.h"
#include "tests/Tervalo/GameFlow/MapFightTestSupport.h"

namespace mapfighttest {
namespace {

using Type = eMapPoint_MatchType;
using Hero = HeroSpec;

// Puts the strings and the hero name that the tips are built from on top of the map fixture, with
// helpers that make a formation or item rows in one call.
class MapFightsTest : public MapFightTest {
protected:
    // The base SetUp resets the string and hero tables, so the rows are filled in after it. Only
    // hero 12 gets a name row, which the tip cases below depend on.
    void SetUp() override {
        MapFightTest::SetUp();
        Strings({{875, "no heroes"}, {876, "{0} has no weapon"}, {877, "{0} has no skill"}, {768, "no TP"}});
        CHeroTable::m_instance = std::make_shared<CHeroTable>();
        auto hero = std::make_shared<CHeroPair>();
        hero->m_nID = 12;
        hero->m_strName = "Qiu";
        CHeroTable::m_instance->m_dic.Set(12, hero);
    }
    void TearDown() override {
        // The base fixture does not reset the server clock, and one test stops it at a fixed time,
        // so it is reset here.
        CServerTime::ResetInstance();
        MapFightTest::TearDown();
    }
    // Leaves the weapon, the skill and the state at their defaults, which make a hero that passes
    // the formation check.
    static Hero Ready(std::int64_t lOnlyID, bool bMain = false) { return Hero{lOnlyID, bMain}; }
    // Replaces the roster instead of adding to it: the hero manager is reset first, so heroes from
    // an earlier case are gone. AddHero alone extends the present formation.
    static void Formation(std::initializer_list<Hero> heroes) {
        GameHeroMgr::ResetInstance();
        for (const Hero& hero : heroes) AddHero(hero);
    }
    static void ItemRows(std::initializer_list<std::int32_t> ids) {
        if (!CItemTable::m_instance) CItemTable::m_instance = std::make_shared<CItemTable>();
        for (std::int32_t id : ids) {
            auto row = std::make_shared<CItemPair>();
            row->m_nID = id;
            CItemTable::m_instance->m_dic.Set(id, row);
        }
    }
};

TEST_F(MapFightsTest, AFormationFightsWhenEveryHeroHasAWeaponAndASkill) {
    Formation({Ready(10, true), Ready(11), Ready(12)});
    EXPECT_TRUE(Hub().IsCanFight(true));
    // Hero 15 has neither weapon nor skill, but its normal state keeps it out of the formation, so
    // the answer stays true.
    AddHero(Hero{15, false, false, false, eHS_Normal});
    EXPECT_TRUE(Hub().IsCanFight(true)) << "a hero outside the formation is not checked";

    // One hero that fails the check, whether tips are wanted, and the tip expected; a null tip
    // means the refusal is silent.
    struct Case {
        Hero odd;
        bool tips;
        const char* tip;
    };
    // The values after the main flag are weapon and skill. Hero 12 without a weapon is refused
    // both with and without tips, and only the second run shows "Qiu has no weapon". Hero 13 lacks
    // both and has no name row, so it is refused without a tip.
    const Case cases[] = {
        {Hero{12, false, false, true}, false, nullptr},
        {Hero{12, false, false, true}, true, "Qiu has no weapon"},
        {Hero{12, false, true, false}, true, "Qiu has no skill"},
        {Hero{10, true, false, false}, true, "Ling has no weapon"},  // the main hero by the role's name
        {Hero{13, false, false, false}, true, nullptr},             // no name: passed over
    };
    for (const Case& c : cases) {
        host->tips.clear();
        // A ready main hero after the others unless the odd one is it.
        Formation({Ready(11), c.odd, Ready(14)});
        if (!c.odd.bMain) AddHero(Ready(10, true));
        EXPECT_FALSE(Hub().IsCanFight(c.tips)) << c.odd.lOnlyID;
        EXPECT_EQ(host->tips, c.tip ? Log{c.tip} : Log{}) << c.odd.lOnlyID;
    }

    // A main hero neither fighting nor dead (in the wine house), or none.
    host->tips.clear();
    // The main hero has weapon and skill, and hero 11 is ready, so the wine-house state alone
    // causes the refusal. It gives the same tip as having no main hero.
    Formation({Ready(11), Hero{10, true, true, true, eHS_WineHouse}});
    EXPECT_FALSE(Hub().IsCanFight(true));
    Formation({Ready(11)});
    EXPECT_FALSE(Hub().IsCanFight(true));
    EXPECT_EQ(host->tips, (Log{"no heroes", "no heroes"}));
    // A dead main hero passes, but an empty formation cannot fight.
    Formation({Hero{10, true, true, true, eHS_Dead}});
    // Refused because nobody is left to fight, and without a tip: the count stays at the two from
    // before. Adding hero 11 is enough to make the same formation pass.
    EXPECT_FALSE(Hub().IsCanFight(true));
    EXPECT_EQ(host->tips.size(), 2u);
    AddHero(Ready(11));
    EXPECT_TRUE(Hub().IsCanFight(true));
}

TEST_F(MapFightsTest, AFightCostingMoreTpThanTheRoleHasIsRefused) {
    // The row costs 5 TP, and the role is given 4 and later 5, so the two runs stand on either
    // side of the limit.
    SceneMapPointRow(40)->m_nSubTP = 5;
    host->tp = 4;
    Hub().SetRandMonsterID(40, 9, false, false, 0, 0, false, 17);
    EXPECT_EQ(host->tips, (Log{"no TP"}));
    EXPECT_EQ(host->log, (Log{"battle anim hidden"}));
    // The refusal comes after the point and the row have been stored, so both numbers remain set
    // although no fight begins.
    EXPECT_EQ(Hub().CurMapPointID(), 17);
    EXPECT_EQ(Hub().CurRandMonsterID(), 40);

    host->log.clear();
    // Exactly the cost is enough: 5 TP against 5 passes. The last fly map is logged as -1 because
    // no current map was set.
    host->tp = 5;
    Hub().SetRandMonsterID(40, 9, false, false, 0, 0, false, 17);
    EXPECT_EQ(host->log, (Log{"move pos SetLastFlyMapID, LastFlyMapID = -1", "fight info row 40 monster 9 can load"}));
    EXPECT_TRUE(Hub().CheckCanFight(41)) << "no row costs nothing";
}

TEST_F(MapFightsTest, AFightIsComputedByTheServerOrVerifiedOrLoadedAtOnce) {
    MapRow(7, 40);
    Hub().SetCurMapID(7);
    // Row 40 names row 41 as its hard level. In the cases below the client fight to be verified
    // starts on row 41, while the fight info still shows row 40.
    SceneMapPointRow(40)->m_nHardLevel = 41;
    SceneMapPointRow(41);
    Formation({Ready(11, true)});
    // The host answers with point index 33, which becomes the current map point in place of the
    // 1201 passed in.
    host->mapMonster = MapFightHost::MapMonster{false, 33};
    host->rolePos = {4.0f, 0.0f, 5.0f};
    // In exploration the map's own row prices the fight.
    GameMain::GetInstance().SetGameState(GameMain::eProbe);

    struct Case {
        bool server;
        bool verify;
        bool canLoad;
        Log log;
    };
    // A server fight starts nothing on the client. With verification the client fight starts
    // first, and the fight info waits if the monsters are not loaded yet. With neither, the info
    // says it can load even though canLoad is false, so that flag counts only for a verified
    // fight.
    const Case cases[] = {
        {true, false, true, {"server fight 33 row 40 monster 9"}},
        {false, true, false, {"start fight 33 row 41 monster 9 need monster", "fight info row 40 monster 9 wait"}},
        {false, true, true, {"start fight 33 row 41 monster 9", "fight info row 40 monster 9 can load"}},
        {false, false, false, {"fight info row 40 monster 9 can load"}},
    };
    for (const Case& c : cases) {
        host->serverFight = c.server;
        host->verify = c.verify;
        host->canLoad = c.canLoad;
        host->log.clear();
        Hub().SetMapPointID(1201, 9, 0);
        // The position is stored before the way of fighting is chosen, so this entry leads in
        // every case.
        Log expected{"move pos SetLastFlyMapID, LastFlyMapID = 7"};
        expected.insert(expected.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(host->log, expected) << c.server << c.verify << c.canLoad;
        EXPECT_EQ(Hub().CurMapPointID(), 33) << "the monster's point index";
    }
    EXPECT_EQ(Hub().LastFlyMapID(), 7);
    EXPECT_EQ(Hub().LastFlyPos().x, 4.0f);

    // The server's start: the rival team, the cut scenes, the fight map.
    auto row = SceneMapPointRow(40);
    row->m_lstMonsterID = {5};
    // Equal bounds take the chance out of the draw: two monsters of kind 5. The rival team counts
    // kinds, so its count below is 1.
    row->m_nMonsterCountMin = row->m_nMonsterCountMax = 2;
    row->m_strCutBeforeFight = "CutIn";
    host->log.clear();
    Hub().StartChangMap(row.get(), 0, true, false, false);
    EXPECT_EQ(host->log, (Log{"cut CutIn", "enter fight map 2"}));
    EXPECT_EQ(Hub().CurBattleRival().Count(), 1);
    EXPECT_EQ(Hub().CurSceneMapPointID(), 40);
    host->log.clear();
    // A null row returns before the cut scene, the map entry and the team are touched.
    Hub().StartChangMap(nullptr, 0, true, false, false);
    EXPECT_TRUE(host->log.empty());
    EXPECT_EQ(Hub().CurBattleRival().Count(), 1) << "a missing row keeps the team";
}

TEST_F(MapFightsTest, TheTeamGivesTheBossThreeTenthsAndTheOthersSevenTenthsOfTheLimit) {
    const std::vector<std::int32_t> ids{1, 2, 3, 4};
    // Three tenths of a limit of 2 is 0.6, yet the boss still gets one place.
    const auto two = GameLogicManager::GetCurMonsterTeam(ids, 2, 1, 3, 9, 2);
    ASSERT_NE(two.Find(9), nullptr);
    EXPECT_EQ(*two.Find(9), 1);
    // The kinds and their shares are drawn at random, so the checks are bounds and sums that hold
    // for any draw: of a limit of 10 the boss has 3 and the others together 7.
    for (int round = 0; round < 20; ++round) {
        const auto ten = GameLogicManager::GetCurMonsterTeam(ids, 3, 1, 3, 9, 10);
        std::int32_t others = 0;
        for (const auto& [id, count] : ten) {
            if (id != 9) others += count;
        }
        EXPECT_EQ(*ten.Find(9), 3);
        EXPECT_EQ(others, 7);
        EXPECT_LE(ten.Count(), 4) << "the boss and at most three kinds";
    }
    // Without a limit the number is drawn in the range; a bad range gives the boss alone.
    const auto drawn = GameLogicManager::GetCurMonsterTeam({6}, 1, 4, 4, 0, 0);
    // The range 4 to 4 leaves one possible number, so the draw can be checked exactly.
    EXPECT_EQ(*drawn.Find(6), 4);
    // The lower bound 3 is above the upper bound 2, so no other monsters are drawn and just the
    // boss's entry remains.
    EXPECT_EQ(GameLogicManager::GetCurMonsterTeam(ids, 2, 3, 2, 9, 10).Count(), 1);
}

TEST_F(MapFightsTest, TheExperienceMultiplierCoversItsThreeCases) {
    CServerTime& clock = CServerTime::Instance();
    clock.m_bInit = true;
    // Both clock values are set to the same fixed noon, so the stamps before and after now keep
    // their meaning however long the test runs.
    clock.m_NowServerTime = clock.m_NowRealServerTime = stage::DateTime(2026, 1, 1, 12, 0, 0);
    const std::int64_t now = clock.GetNowTime(false);
    CommonXML& xml = CommonXML::Instance();
    host->quests[xml.m_nMutExpID] = 3;
    // The buff adds its whole part: 1.9 counts as 1, where rounding would give 2.
    host->expBuff = 1.9f;

    struct Case {
        std::int64_t stamp;
        bool useMut;
        std::int32_t expected;
        bool show;
    };
    // With the stamp past, the base is 1 and the sum 1 + 1. With 60 seconds left but the
    // multiplier not asked for, the sum is the same, yet it is shown. With both, the quest count 3
    // takes the place of the base: 3 + 1.
    const Case cases[] = {{now - 1, true, 1 + 1, false}, {now + 60, false, 1 + 1, true}, {now + 60, true, 3 + 1, true}};
    for (const Case& c : cases) {
        host->stamps[26] = c.stamp;
        bool show = false;
        EXPECT_EQ(Hub().GetMutExp(show, c.useMut), c.expected) << c.stamp - now << c.useMut;
        EXPECT_EQ(show, c.show);
    }
    // Type 1 counts only after a flight.
    xml.m_nMutExpType = 1;
    bool show = false;
    EXPECT_EQ(Hub().GetMutExp(show, true), 2);
    EXPECT_FALSE(show);
    Hub().LastFlyMapID(4);
    EXPECT_EQ(Hub().GetMutExp(show, true), 4);

    host->quests[xml.m_nMutLiLianQuestID] = 2;
    xml.m_nMutLiLianType = 1;
    show = false;
    // This multiplier is the quest count by itself: 2, with the buff of 1.9 not added.
    EXPECT_EQ(Hub().GetMutLiLianExp(show), 2);
    EXPECT_TRUE(show);
}

TEST_F(MapFightsTest, TheEndOfAFightSettlesItAndPlaysItsSound) {
    // Sounds go into this log of their own, apart from the fight host's log, so the two orders are
    // checked separately.
    auto log = std::make_shared<Log>();
    auto sounds = std::make_shared<hubtest::RecordingHubHost>(log);
    // Sound 15 belongs to a lost fight and 19 to a won one; their different second numbers, 115
    // and 119, show in the log which was played.
    sounds->sounds[15] = {115, 1};
    sounds->sounds[19] = {119, 1};
    GameLogicManager::SetHost(sounds);
    AddPoint(Point(33, Type::eMatchType_BOSS, 9, 0, 0));
    // The unique number is what the win reports as beaten, together with point 33.
    Hub().GetScenePoint(33)->m_uOnlyID = 7001;
    Fight fight;
    // The game state is given the address of a local fight, so it has to be cleared again before
    // this test returns.
    GameState::GetInstance().SetRunningFight(&fight);

    // A lost speedy fight hears its end and is over.
    Log speedy;
    // The callback writes to a local log by reference, so the speedy fight has to end inside this
    // test; the loss below ends it and reports "5 lost".
    LogicCommon::GetInstance().SpeedyFight(0, 5, 0, [&speedy](std::int32_t n, bool w) {
        speedy.push_back(std::to_string(n) + (w ? " won" : " lost"));
    }, true);
    fight.SetEndFlag(eWinOrLos_Los);
    Hub().SetRandMonsterID(0, 0, false, false, 0, 0, false, 33);
    Hub().CallBackByCountDown();
    EXPECT_EQ(host->log, (Log{"drops cleared", "avatar cleared", "result type 1"}));
    EXPECT_EQ(speedy, (Log{"5 lost"}));
    EXPECT_FALSE(LogicCommon::GetInstance().IsSpeedFight());
    EXPECT_EQ(*log, (Log{"play 115 kind 0 once 1.000000"}));
    // The end of the fight clears the current point, so the won fight below has to set point 33
    // again.
    EXPECT_EQ(Hub().CurMapPointID(), -1);
    EXPECT_TRUE(UIUpdate::Instance().NowSaveData());

    host->log.clear();
    log->clear();
    fight.SetEndFlag(eWinOrLos_Win);
    host->verify = true;
    // The outbreak is raised so that the win has something to settle: two attributes go to 0, the
    // boom fight is reported and the flag drops. A loss reported none of these.
    Hub().StartBoom(true);
    Hub().SetRandMonsterID(0, 0, false, false, 0, 0, false, 33);
    Hub().CallBackByCountDown();
    EXPECT_EQ(host->log, (Log{"verify win", "drops cleared", "attr 13 = 0", "attr 20 = 0", "boom fight",
                              "avatar cleared", "beaten 7001 point 33", "result type 0"}));
    EXPECT_EQ(*log, (Log{"play 119 kind 0 once 1.000000"}));
    EXPECT_FALSE(Hub().StartBoom());

    // A tie does nothing.
    host->log.clear();
    fight.SetEndFlag(eWinOrLos_Tied);
    // Neither sounds nor results follow, and the log stays empty although verification is still
    // on.
    Hub().CallBackByCountDown();
    EXPECT_TRUE(host->log.empty());
    GameState::GetInstance().SetRunningFight(nullptr);
}

TEST_F(MapFightsTest, InjuriesFollowTheHpLeftAndAMemberWithoutMaximumHpTakesNone) {
    CommonXML::Instance().m_nInjuryValue = 2;
    for (std::int64_t id = 1; id <= 6; ++id) AddHero(Ready(id));
    // Hero 2 starts with an injury of 1, which shows that a new injury is added to the old one.
    GameHeroMgr::Instance().FindHero(2, false)->GetHeroInfo().SetInjury(1);
    // Each member has its number, a flag, the HP left and the maximum. Half the HP lost adds the
    // injury value 2. Nine tenths lost adds twice that, so hero 2 ends at 1 + 4 = 5. One tenth
    // lost adds 2 by chance: hero 3 is hurt by the first draw and hero 4 spared by the second.
    host->red = {{1, true, 50, 100}, {2, true, 10, 100}, {3, true, 90, 100},
                 {4, true, 90, 100}, {5, true, 5, 0},    {6, false, 0, 0}, {7, true, 0, 100}};
    Hub();  // its draw decks shuffle on the shared source when made
    stage::ChanceSource::GetInstance().QueueDraws({5, 50});  // 0.05 <= 0.1: hurt; 0.5: not
    Hub().SetInjury();
    std::map<std::int64_t, std::int32_t> injuries;
    for (std::int64_t id = 1; id <= 6; ++id) injuries[id] = GameHeroMgr::Instance().FindHero(id, false)->GetInjury();
    EXPECT_EQ(injuries, (std::map<std::int64_t, std::int32_t>{{1, 2}, {2, 5}, {3, 2}, {4, 0}, {5, 0}, {6, 0}}));
    EXPECT_EQ(GameHeroMgr::Instance().FindHero(7, false), nullptr) << "a member the roster lacks is passed over";
}

TEST_F(MapFightsTest, DropsGoIntoTheBagUntilItIsFull) {
    // Number 45 is left without a row on purpose, so that its drop has no item to give.
    ItemRows({1, 3, 44});
    // The first value picks the kind of drop. Kind 5 gives its amount as item 1 and kind 6 as item
    // 3, while kinds 1 and 4 name an item. Kind 2 names a hero, and of the two only hero 6 is
    // rewarded.
    std::vector<CDropItemElement> drops{{5, 250, 0}, {2, 6, 0}, {2, 8, 0}, {9, 44, 0}, {1, 45, 0}, {6, 12, 0},
                                        {4, 44, 0}, {1, 44, 0}};
    // The list begins with a null entry, which has to be passed over. The pointers lead into the
    // vector above, so that must not grow once they are taken.
    std::vector<const CDropItemElement*> list{nullptr};
    for (const CDropItemElement& d : drops) list.push_back(&d);
    // Three free cells are taken by items 1, 3 and 44, so the second 44 at the end finds no room.
    host->freeCells = 3;
    Hub().AddItemByDropItem(list, false);
    EXPECT_EQ(host->log, (Log{"bag 1 x250", "drop item 1 x250", "reward hero 6", "bag 3 x12", "drop item 3 x12",
                              "bag 44 x1", "drop item 44 x1"}))
        << "one reward hero; no row for 45; the last stops at the full bag";

    host->log.clear();
    host->freeCells = 1;
    Hub().AddItemByDropItem({&drops[0]}, true);
    EXPECT_EQ(host->log, (Log{"bag 1 x250 tips"})) << "picked up: shown by the bag, not listed";
}

}  // namespace
}  // namespace mapfighttest
