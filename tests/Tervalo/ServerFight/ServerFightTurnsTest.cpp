// The verified fight's simulation: the server's list, the order of turns,
// the checks within a turn and which of them draw, on fighters whose skills
// carry no secrets. Without a coefficient row every hit that lands deals 1
// and draws miss, spread, crit and parry, so the fights below can be
// followed by hand.

#include "Tervalo/ServerFight/FightSimulation.h"

#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/Harness/FightHarness.h"
#include "Fight/enumFightingLV2.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/Tables/CStatusTableFixture.h"
#include "tests/Tervalo/ServerFight/ScriptedDraws.h"
#include "tests/Tervalo/ServerFight/ServerFightSupport.h"
#include "tests/Tervalo/TableFixtureSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using serverfighttest::Detail;
using serverfighttest::Fighter;
using serverfighttest::FightTables;
using serverfighttest::ScriptedDraws;

// ---- the server's list ---------------------------------------------------------------------

TEST(FightRandList, KeepsAtMostAHundredNumbersUpToTheEndMark) {
    // Each number equals its index, so the last one kept, 99, shows that the cut drops the tail
    // and not the head.
    std::vector<std::int32_t> numbers(120);
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<std::int32_t>(i);
    FightRandList list(numbers);
    EXPECT_EQ(list.Numbers().size(), 100u);
    EXPECT_EQ(list.Numbers().back(), 99);

    // The end mark stands first, so 5 and 6 behind it are ignored and the list is empty. Draws
    // from it have to answer 0 without taking a remainder by the size, which is 0.
    const std::vector<std::int32_t> ended{-1, 5, 6};
    FightRandList none(ended);
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(none.GetFightRandMod(true, 0, eFightDraw::Miss), 0);
    EXPECT_EQ(none.GetFightRandMod(false, 0, eFightDraw::Counter), 0);
    EXPECT_EQ(none.GetRandIndex(), 0);  // nothing consumed
}

TEST(FightRandList, WrapsAroundAndTakesRemaindersWithTheSignOfTheNumber) {
    // The second number is negative but is not the end mark, so all three are kept.
    const std::vector<std::int32_t> three{1234, -7, 10};
    FightRandList list(three);
    // With true the number is reduced to a percent draw: 1234 % 100 = 34.
    EXPECT_EQ(list.GetFightRandMod(true, 0, eFightDraw::Miss), 34);
    // The remainder keeps the sign of the number, as C++ defines it, so -7 stays -7 and would be
    // below any positive chance.
    EXPECT_EQ(list.GetFightRandMod(true, 0, eFightDraw::Miss), -7);
    // With false the second argument is the divisor: 10 % 3 = 1. A divisor of 0, as in the next
    // draw, returns the number unchanged.
    EXPECT_EQ(list.GetFightRandMod(false, 3, eFightDraw::Counter), 1);
    EXPECT_EQ(list.GetFightRandMod(false, 0, eFightDraw::Counter), 1234);  // the fourth is the first again
    // The index has wrapped to 1 while the draw count goes on to 4, so the two cannot stand in for
    // each other.
    EXPECT_EQ(list.GetRandIndex(), 1);
    EXPECT_EQ(list.DrawCount(), 4);
    // Without the restart the next draw would be -7, the number at index 1.
    list.Restart();
    EXPECT_EQ(list.GetFightRandMod(false, 0, eFightDraw::Counter), 1234);
}

// ---- turns ------------------------------------------------------------------------------------

class ServerFightTurns : public ::testing::Test {
protected:
    // Called without secrets, so no secret table is installed, and status 201 is the only status
    // row. The coefficient table is set to null, which keeps each landed attack at 1.
    void SetUp() override { tables.Install(); }

    // Runs the fight on the record's own fighters, so a test can look at their slots afterwards.
    // With neither draws nor a list given, the draws come from an empty list and answer 0;
    // scripted draws are passed in when a test needs a chance to succeed or fail.
    FightOutput Run(const std::shared_ptr<SVersifyFightData>& record, std::shared_ptr<IFightDraws> draws = nullptr,
                    std::vector<std::int32_t> list = {}) {
        FightInput in;
        in.record = record;
        in.randList = std::move(list);
        in.draws = std::move(draws);
        // The trace fills the lines and the record of draws that some tests read.
        in.bTrace = true;
        return simulate(in);
    }

    FightTables tables;
};

// Both fighters are due at 800 and again at 1600, so the order between them rests on the position
// alone. The monster has 3 HP and falls to the hero's third hit before it can act at 2400.
TEST_F(ServerFightTurns, EqualTimesGoToTheLowerPositionAndIntervalsAddUp) {
    auto record = std::make_shared<SVersifyFightData>();
    record->lstHero.push_back(Fighter(9, 100, 800, {FightTables::kOneHit}));
    record->lstMonster.push_back(Fighter(11, 3, 800, {FightTables::kOneHit}));
    const FightOutput out = Run(record);
    // 9 and 11 both act at 800; the hero first. The monster falls at 2400.
    ASSERT_EQ(out.details.size(), 5u);
    // Reads as: at time 800 position 9 uses slot 0, hit 0, and deals 1 to position 11, which has 2
    // HP left.
    EXPECT_EQ(Detail(*out.details[0]), "t800 p9 s0 d0 [11:1=2]");
    EXPECT_EQ(Detail(*out.details[1]), "t800 p11 s0 d0 [9:1=99]");
    EXPECT_EQ(Detail(*out.details[2]), "t1600 p9 s0 d0 [11:1=1]");
    EXPECT_EQ(Detail(*out.details[3]), "t1600 p11 s0 d0 [9:1=98]");
    EXPECT_EQ(Detail(*out.details[4]), "t2400 p9 s0 d0 [11:1=0]");
    EXPECT_TRUE(out.bWin);
    // Rounds count the hits of both sides, here three by the hero and two by the monster.
    EXPECT_EQ(out.nRounds, 5);
    // An empty list: every draw answers 0 (four a hit) and consumes nothing.
    EXPECT_EQ(out.nDraws, 20);
    // An index of -1 marks a draw that took no number from the list.
    for (const FightDrawRecord& d : out.draws) EXPECT_EQ(d.nIndex, -1);
}

// The hero's three hits at 800 leave the monster 2 of its 5 HP, the monster makes its two hits at
// 900, and the hero's second and last hit at 1600 kills. Both slots therefore stop at index 2, one
// below its end of 3 and the other past its end of 0.
TEST_F(ServerFightTurns, AUseCountsItsHitsFromZeroToWhereTheFightersSetUpPutItsEnd) {
    auto record = std::make_shared<SVersifyFightData>();
    record->lstHero.push_back(Fighter(1, 100, 800, {FightTables::kThreeHits}));
    record->lstMonster.push_back(Fighter(11, 5, 900, {FightTables::kTwoHits}));
    const auto slot = [](const SVersifyFightData& r, bool hero) {
        return (hero ? r.lstHero : r.lstMonster)[0]->formulardata->m_charother->m_lstSkill[0];
    };
    // Checked before the run, so that the same values afterwards prove the run did not change
    // them.
    ASSERT_EQ(slot(*record, true)->m_nMaxActIndex, 3);
    ASSERT_EQ(slot(*record, false)->m_nMaxActIndex, 0);
    const FightOutput out = Run(record);
    ASSERT_TRUE(out.bWin);
    // The run counts the hits but leaves each end as it was: a monster's use
    // stays at its end from the first hit.
    EXPECT_EQ(slot(*record, true)->m_nMaxActIndex, 3);
    EXPECT_EQ(slot(*record, true)->m_nCurActIndex, 2);  // its second use ends the fight at its second hit
    EXPECT_EQ(slot(*record, false)->m_nMaxActIndex, 0);
    EXPECT_EQ(slot(*record, false)->m_nCurActIndex, 2);
}

// A skill id of 0 stands for an empty slot. The choice of slot skips it within the same turn, so
// no time is lost and the hit still falls at 500, with s1 in the detail.
TEST_F(ServerFightTurns, AnEmptyFirstSlotStartsWithTheSecond) {
    auto record = std::make_shared<SVersifyFightData>();
    record->lstHero.push_back(Fighter(1, 100, 500, {0, FightTables::kOneHit}));
    // Its interval of 5000 keeps the monster from acting before the hero's first hit kills it.
    record->lstMonster.push_back(Fighter(11, 1, 5000, {FightTables::kOneHit}));
    const FightOutput out = Run(record);
    ASSERT_EQ(out.details.size(), 1u);
    EXPECT_EQ(Detail(*out.details[0]), "t500 p1 s1 d0 [11:1=0]");
}

TEST_F(ServerFightTurns, AThreeHitSkillKeepsItsTargetAndStopsWhenItFalls) {
    auto record = std::make_shared<SVersifyFightData>();
    record->lstHero.push_back(Fighter(1, 100, 500, {FightTables::kThreeHits}));
    record->lstMonster.push_back(Fighter(11, 2, 90000, {FightTables::kOneHit}));
    record->lstMonster.push_back(Fighter(12, 5, 90000, {FightTables::kOneHit}));
    const FightOutput out = Run(record);
    // Hits 1 and 2 on 11; hit 3 finds its locked target dead and is not
    // made. The next use at 1000 picks 12.
    ASSERT_GE(out.details.size(), 5u);
    EXPECT_EQ(Detail(*out.details[0]), "t500 p1 s0 d0 [11:1=1]");
    EXPECT_EQ(Detail(*out.details[1]), "t500 p1 s0 d1 [11:1=0]");
    EXPECT_EQ(Detail(*out.details[2]), "t1000 p1 s0 d0 [12:1=4]");
    EXPECT_EQ(Detail(*out.details[3]), "t1000 p1 s0 d1 [12:1=3]");
    EXPECT_EQ(Detail(*out.details[4]), "t1000 p1 s0 d2 [12:1=2]");
    // Two hits at 500, three at 1000 and two at 1500, when position 12 goes from 2 to 0, make
    // seven.
    EXPECT_EQ(out.details.size(), 7u);
    EXPECT_TRUE(out.bWin);
}

// One detail holds the results of all living enemies for one hit, so two hits give two details and
// not six.
TEST_F(ServerFightTurns, AWholeSideSkillHitsEveryLivingEnemy) {
    auto record = std::make_shared<SVersifyFightData>();
    record->lstHero.push_back(Fighter(1, 100, 500, {FightTables::kWholeSide}));
    for (int pos : {11, 12, 13}) record->lstMonster.push_back(Fighter(pos, 2, 90000, {FightTables::kOneHit}));
    const FightOutput out = Run(record);
    ASSERT_EQ(out.details.size(), 2u);  // two hits a use
    EXPECT_EQ(Detail(*out.details[0]), "t500 p1 s0 d0 [11:1=1 12:1=1 13:1=1]");
    EXPECT_EQ(Detail(*out.details[1]), "t500 p1 s0 d1 [11:1=0 12:1=0 13:1=0]");
    EXPECT_TRUE(out.details[0]->bIsMutAtt);
    // Draws are made per target: 2 hits × 3 targets × 4 draws = 24.
    EXPECT_EQ(out.nDraws, 24);
}

// The chance is drawn once, after the last hit of the use, so the first detail stays unmarked. The
// extra hit brings the monster from 2 to 1 and is not followed by another double draw.
TEST_F(ServerFightTurns, ADoubleHitRepeatsTheTargetAfterTheLastHitWithoutMovingTime) {
    auto record = std::make_shared<SVersifyFightData>();
    auto hero = Fighter(1, 100, 800, {FightTables::kTwoHits});
    serverfighttest::SetAttr(*hero, eFightingLV2_DoubleHit, 50);
    record->lstHero.push_back(hero);
    record->lstMonster.push_back(Fighter(11, 4, 90000, {FightTables::kOneHit}));
    // The script has to follow the exact order in which the run draws. One draw more or less would
    // shift the later numbers onto other checks, which the comparison of the sites makes visible.
    auto draws = std::make_shared<ScriptedDraws>(std::initializer_list<std::int32_t>{
        0, 0, 0, 0, 0, 0, 0, 0,  // the two hits
        49,                      // double hit: below 50
        0, 0, 0, 0,              // the double hit lands
        0, 0, 0, 0,              // the next use at 1600: its first hit kills
    });
    const FightOutput out = Run(record, draws);
    ASSERT_EQ(out.details.size(), 4u);
    EXPECT_EQ(Detail(*out.details[1]), "t800 p1 s0 d1 [11:1=2] double");
    // The extra hit carries time 1 instead of a point on the time line. The hero's next use is
    // still at 1600, 800 + 800, so the double hit costs no interval.
    EXPECT_EQ(Detail(*out.details[2]), "t1 p1 s0 d0 [11:1=1]");
    EXPECT_EQ(Detail(*out.details[3]), "t1600 p1 s0 d0 [11:1=0]");
    EXPECT_FALSE(out.details[0]->bNeedDoubleHit);
    EXPECT_EQ(draws->Sites(),
              "miss,spread,crit,parry,miss,spread,crit,parry,double,miss,spread,crit,parry,miss,spread,crit,parry");
    draws->ExpectAllDrawn();
}

// The monster's interval of 90000 keeps it from a turn of its own, so its only detail is the
// counter. A counter draws only the miss and spread checks, without crit or parry.
TEST_F(ServerFightTurns, ACounterHitsTheAttackerAndEndsItsTurnBeforeAnyConnect) {
    auto record = std::make_shared<SVersifyFightData>();
    record->lstHero.push_back(Fighter(1, 100, 800, {FightTables::kOneHit, FightTables::kOneHit}));
    auto monster = Fighter(11, 2, 90000, {FightTables::kOneHit});
    serverfighttest::SetAttr(*monster, eFightingLV2_StrickBack, 30);
    record->lstMonster.push_back(monster);
    auto draws = std::make_shared<ScriptedDraws>(std::initializer_list<std::int32_t>{
        0, 0, 0, 0,  // the hero's hit
        29,          // counter: below 30
        0, 0,        // the counter: its hit check and spread
        0, 0, 0, 0,  // 1600: the hero's hit kills
    });
    const FightOutput out = Run(record, draws);
    ASSERT_EQ(out.details.size(), 3u);
    EXPECT_EQ(Detail(*out.details[0]), "t800 p1 s0 d0 [11:1=1] strike");
    // Without a coefficient row the counter-strike deals 0.
    EXPECT_EQ(Detail(*out.details[1]), "t1 p11 s0 d0 [1:0=100]");
    EXPECT_TRUE(out.details[1]->lstResult[0]->bStrike);
    // The killing hit is followed by no counter draw: a monster at 0 HP does not strike back, and
    // the list of sites ends with the parry.
    EXPECT_EQ(Detail(*out.details[2]), "t1600 p1 s0 d0 [11:1=0]");
    // No connect draw after the countered use, none for the gates that fail.
    EXPECT_EQ(draws->Sites(), "miss,spread,crit,parry,counter,miss,spread,miss,spread,crit,parry");
    draws->ExpectAllDrawn();
}

// Both slots are used at 800, so the connected skill does not wait for the next interval. The mark
// goes on the detail of the skill that was connected to, not on the one before it.
TEST_F(ServerFightTurns, AConnectDrawsAndMarksTheNextSlotsDetail) {
    auto record = std::make_shared<SVersifyFightData>();
    record->lstHero.push_back(Fighter(1, 100, 800, {FightTables::kOneHit, FightTables::kConnects}));
    record->lstMonster.push_back(Fighter(11, 2, 90000, {FightTables::kOneHit}));
    // The one-hit row's next action (4) is the first of the connecting row:
    // rate 100, any percent draw connects.
    auto draws = std::make_shared<ScriptedDraws>(std::initializer_list<std::int32_t>{0, 0, 0, 0, 99, 0, 0, 0, 0});
    const FightOutput out = Run(record, draws);
    ASSERT_EQ(out.details.size(), 2u);
    EXPECT_EQ(Detail(*out.details[1]), "t800 p1 s1 d0 [11:1=0] connect");
    EXPECT_EQ(draws->Sites(), "miss,spread,crit,parry,connect,miss,spread,crit,parry");
    draws->ExpectAllDrawn();
}

// Row 107 names status 201 with a chance of 60, so 59 succeeds and 60 fails; the chance is an
// upper limit that is not reached itself. The status draw comes before the four draws of the hit.
TEST_F(ServerFightTurns, TheStatusDrawSetsTheDamageMultiplier) {
    auto record = std::make_shared<SVersifyFightData>();
    record->lstHero.push_back(Fighter(1, 100, 800, {FightTables::kPoison}));
    record->lstMonster.push_back(Fighter(11, 4, 90000, {FightTables::kOneHit}));
    // The status lasts 3000 with ticks of 1000: a multiplier of 3 after a
    // draw below 60. The damage (1 × 3) is larger than 2 left: 0.
    auto draws = std::make_shared<ScriptedDraws>(std::initializer_list<std::int32_t>{59, 0, 0, 0, 0, 60, 0, 0, 0, 0});
    const FightOutput out = Run(record, draws);
    ASSERT_EQ(out.details.size(), 2u);
    // The multiplier is 3000 ÷ 1000 = 3, so the value is 1 × 3 and the monster goes from 4 to 1.
    // In the next use the draw fails, the value is 1 again and no multiplier is shown.
    EXPECT_EQ(Detail(*out.details[0]), "t800 p1 s0 d0 x3 [11:3=1]");
    EXPECT_EQ(Detail(*out.details[1]), "t1600 p1 s0 d0 [11:1=0]");
    EXPECT_EQ(draws->Sites(), "status,miss,spread,crit,parry,status,miss,spread,crit,parry");
    draws->ExpectAllDrawn();
}

// Both sides only heal, so nobody can fall and only the length cap ends the run. The cap counts as
// a loss even though the hero is alive.
TEST_F(ServerFightTurns, AHealAtFullHpStaysAtMaxAndEndlessFightsStopAtTheCapAsALoss) {
    auto record = std::make_shared<SVersifyFightData>();
    auto hero = Fighter(1, 100, 800, {FightTables::kHeal});
    hero->lstSkillData[0]->m_nExtraAtt = 40;
    record->lstHero.push_back(hero);
    record->lstMonster.push_back(Fighter(11, 10, 700, {FightTables::kHeal}));
    const FightOutput out = Run(record);
    EXPECT_EQ(out.nRounds, ServerFightRun::kMaxLength);
    EXPECT_EQ(out.details.size(), static_cast<std::size_t>(ServerFightRun::kMaxLength));
    EXPECT_FALSE(out.bWin);
    EXPECT_EQ(Detail(*out.details[0]), "t700 p11 s0 d0 heal [11:0=10]");
    // A heal has a negative value. It states the full 40 although the hero is at its maximum of
    // 100 and gains nothing.
    EXPECT_EQ(Detail(*out.details[1]), "t800 p1 s0 d0 heal [1:-40=100]");
}

// The hero has only empty slots and the monster's skill id has no row, so neither can make a use.
// The run has to notice this itself, as the cap counts rounds and none are made.
TEST_F(ServerFightTurns, FightersThatCannotActEndTheRunAsALossInsteadOfTurningForever) {
    auto record = std::make_shared<SVersifyFightData>();
    record->lstHero.push_back(Fighter(1, 100, 800, {}));
    record->lstMonster.push_back(Fighter(11, 10, 700, {999}));  // a skill without a row
    // Has to exist before the run, since it collects the lines logged while it stands.
    stage::LogCapture log;
    const FightOutput out = Run(record);
    EXPECT_EQ(out.nRounds, 0);
    EXPECT_FALSE(out.bWin);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "no fighter can act"));
}

// The first hero is dead in each case, so a side counts as wiped out only when its last fighter is
// down too. The enemy falling is not enough for a win: with both sides at 0 the result is a loss.
TEST(ServerFightOver, ASideWipedOutEndsTheRunAndBothWipedOutIsALoss) {
    struct Case {
        std::int32_t heroHp, monsterHp;
        bool over, win;
    };
    for (const Case c : {Case{5, 0, true, true}, Case{5, 5, false, false}, Case{0, 5, true, false},
                         Case{0, 0, true, false}}) {
        const ServerFightRun::Fighters heroes{Fighter(1, 10, 800, {}), Fighter(2, 10, 800, {})};
        const ServerFightRun::Fighters monsters{Fighter(11, 10, 800, {})};
        heroes[0]->nHP = 0;
        heroes[1]->nHP = c.heroHp;
        monsters[0]->nHP = c.monsterHp;
        // Starts as the opposite of the expected value, so a check that ends the fight without
        // writing the outcome fails. While the fight goes on the outcome is not looked at.
        bool win = !c.win;
        EXPECT_EQ(ServerFightRun::CheckServerFightOver(heroes, monsters, win), c.over);
        if (c.over) {
            EXPECT_EQ(win, c.win) << c.heroHp << " " << c.monsterHp;
        }
    }
}

// The same record is run twice, so whatever the first run leaves on the fighters must not change
// the second. The list is shorter than the number of draws a long fight needs and is then read
// from the start again.
TEST_F(ServerFightTurns, ARunIsTheSameAgainAndTheTraceLinesNameTheListIndex) {
    auto record = std::make_shared<SVersifyFightData>();
    record->lstHero.push_back(Fighter(1, 30, 800, {FightTables::kTwoHits}));
    auto monster = Fighter(11, 30, 650, {FightTables::kOneHit});
    serverfighttest::SetAttr(*monster, eFightingLV2_StrickBack, 40);
    record->lstMonster.push_back(monster);
    const std::vector<std::int32_t> list{0, 7, 0, 0, 35, 0, 0, 0, 93, 0, 12};
    const FightOutput first = Run(record, nullptr, list);
    const FightOutput second = Run(record, nullptr, list);
    ASSERT_EQ(first.lines, second.lines);
    EXPECT_EQ(first.nDraws, second.nDraws);
    EXPECT_EQ(first.nRounds, static_cast<std::int32_t>(first.details.size()));
    // Every fighter first, then the attacker choice of the first turn, its
    // action, the turn's end, and the run's outcome last.
    ASSERT_GE(first.lines.size(), 8u);
    // rfind with position 0 tests for a prefix, which leaves out the parts of the line that
    // follow.
    EXPECT_EQ(first.lines[0].rfind("hero--[Pos:1, id:", 0), 0u) << first.lines[0];
    // The monster's 35 attributes: its counter chance is attribute 31.
    const std::string& monsterLine = first.lines[1];
    EXPECT_EQ(monsterLine.rfind("monster--[Pos:11, id:", 0), 0u) << monsterLine;
    EXPECT_NE(monsterLine.find(", hp:30, attr:["), std::string::npos) << monsterLine;
    // The tail of 15 characters shows 40 followed by three zeros: index 31 of 0 to 34. A shifted
    // attribute would change the number of zeros behind it.
    EXPECT_EQ(monsterLine.substr(monsterLine.size() - 15), ", 40, 0, 0, 0]]") << monsterLine;
    // Three commas separate the fields and 34 stand between the 35 attributes.
    EXPECT_EQ(std::count(monsterLine.begin(), monsterLine.end(), ','), 3 + 34) << monsterLine;
    EXPECT_EQ(first.lines[2], "------------Start Time: ");
    EXPECT_EQ(first.lines[3], "FightMember0,  Pos:1,  FightTime:800,  CDTime:800  InitTime:800");
    EXPECT_EQ(first.lines[4], "FightMember1,  Pos:11,  FightTime:650,  CDTime:650  InitTime:650");
    // The monster opens the fight although it is listed second, because 650 comes before 800.
    EXPECT_EQ(first.lines[5].rfind("-----round: 0, AttackPos:11, skillindex:0, modindex:", 0), 0u) << first.lines[5];
    // Searched for and not indexed, because the number of lines a turn writes depends on its
    // checks.
    const auto end = std::find_if(first.lines.begin(), first.lines.end(),
                                  [](const std::string& l) { return l.rfind("*******************", 0) == 0; });
    ASSERT_NE(end, first.lines.end());
    // The turn's end moves the monster on by its interval: 650 + 650 = 1300.
    EXPECT_EQ(*end, "******************* pAttackData Pos:11   FightTime:1300   AddTime:650");
    EXPECT_EQ(first.lines.back(), std::string("autofight win=") + (first.bWin ? "True" : "False") +
                                      ", round=" + std::to_string(first.nRounds));
}

// The first living enemy, 11, sets the row; a living enemy of that row in the attacker's column is
// preferred. Rows hold three positions, 11 to 13 and then 14 to 16, so 12 and 15 share column 1
// but stand in different rows.
TEST(ServerFightTargets, TheMainTargetIsTheFirstLivingUnlessOneInTheAttackersColumnSharesItsRow) {
    using Fighters = ServerFightRun::Fighters;
    auto attacker = Fighter(2, 10, 800, {});  // column 1
    Fighters side{Fighter(11, 5, 800, {}), Fighter(12, 5, 800, {}), Fighter(15, 5, 800, {})};
    SVersifyFightDetail detail;
    std::shared_ptr<SVersifyFightCharData> target;
    Fighters targets;
    ASSERT_TRUE(ServerFightRun::FindServerFightTarget(attacker.get(), target, &side, &detail, targets, false, false));
    EXPECT_EQ(target->nPosition, 12);  // column 1, the row of 11
    // With 12 dead no one in the row of 11 shares the column, so the choice falls back to 11. The
    // variable still holds 12 from the first call, so the function has to overwrite it.
    side[1]->nHP = 0;
    ASSERT_TRUE(ServerFightRun::FindServerFightTarget(attacker.get(), target, &side, &detail, targets, false, false));
    EXPECT_EQ(target->nPosition, 11);  // 15 stands in column 1 but another row
    // A heal aims at the first of the attacker's column, not the attacker.
    Fighters own{Fighter(1, 5, 800, {}), attacker, Fighter(5, 5, 800, {})};
    ASSERT_TRUE(ServerFightRun::FindServerFightTarget(attacker.get(), target, &own, &detail, targets, false, true));
    EXPECT_EQ(target->nPosition, 1);
    // With no one alive there is no target, which the return value reports.
    for (auto& f : side) f->nHP = 0;
    EXPECT_FALSE(ServerFightRun::FindServerFightTarget(attacker.get(), target, &side, &detail, targets, false, false));
}

}  // namespace
