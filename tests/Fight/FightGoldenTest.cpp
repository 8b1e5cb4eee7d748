// Whole fights against the float32 model (tests/fixtures/fight_float32_fights.py):
// each description of tests/fixtures/fights runs on the harness and in the
// model, and every line must be the same: every field of every finished
// result, both fighters' life after each hit, the outcome, the frames run
// and the fight time.

#include "Fight/Harness/FightReport.h"

#include "Stage/core/LogSink.h"
#include "tests/Utilites/ExternalTool.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using fightharness::FightHarness;
using fightharness::Hit;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// What each fight is built to show, beside matching the model.
struct Golden {
    const char* name;
    eWinOrLosFlag outcome;
    std::function<void(const FightHarness&)> shows;
};

void ADeathInTheMiddle(const FightHarness& h) {
    const std::vector<Hit>& hits = h.Hits();
    std::size_t first = hits.size();
    for (std::size_t i = 0; i < hits.size() && first == hits.size(); ++i) {
        if (hits[i].targetLife < 1) first = i;
    }
    ASSERT_LT(first + 1, hits.size());
    // Fighter 12 has no skill in its first slot: it attacks with the second.
    for (const Hit& hit : hits) {
        if (hit.element.m_nAttackerID == 12u) {
            EXPECT_EQ(hit.element.m_nCurAttSkillIndex, 1);
        }
    }
    const std::uint64_t dead = hits[first].element.m_nTargeterID;
    for (std::size_t i = first + 1; i < hits.size(); ++i) {
        EXPECT_NE(hits[i].element.m_nAttackerID, dead);
        EXPECT_NE(hits[i].element.m_nTargeterID, dead);
    }
}

void KilledInItsOwnTurn(const FightHarness& h) {
    ASSERT_FALSE(h.Hits().empty());
    // Fighter 4's skill has level 0: its turns come first and are spent
    // without an attack, and the others still act.
    for (const Hit& hit : h.Hits()) EXPECT_NE(hit.element.m_nAttackerID, 4u);
    const Hit& last = h.Hits().back();
    EXPECT_LT(last.attackerLife, 1);  // the damage reflected emptied the red side
    EXPECT_GE(last.targetLife, 1);
    EXPECT_TRUE(last.element.m_nAttackerID == 1u);
}

void EndsByTheClock(const FightHarness& h) {
    ASSERT_FALSE(h.Hits().empty());
    EXPECT_GE(h.Hits().back().targetLife, 1);
    EXPECT_EQ(h.Frames(), 24);  // 6 s of quarter-second frames
}

void TiesGoInTheRuntimesListOrder(const FightHarness& h) {
    ASSERT_GE(h.Hits().size(), 3u);
    // Equal intervals: list order decides. The runtime's sort of three puts
    // fighter 2 before fighter 1 although both have position 5.
    EXPECT_EQ(h.Hits()[0].element.m_nAttackerID, 3u);
    EXPECT_EQ(h.Hits()[1].element.m_nAttackerID, 2u);
    EXPECT_EQ(h.Hits()[2].element.m_nAttackerID, 1u);
}

void HalvesGoToTheEvenMillisecond(const FightHarness& h) {
    ASSERT_FALSE(h.Hits().empty());
    // 0.5625 s is 562 ms, before the 563 of 0.563 s; rounded up it would tie,
    // and the tie would go to fighter 2, first in list order.
    EXPECT_EQ(h.Hits()[0].element.m_nAttackerID, 1u);
}

TEST(FightGolden, WholeFightsMatchTheFloat32ModelResultForResult) {
    const stage::LogCapture quiet;
    const std::vector<Golden> fights{
        {"one_on_one", eWinOrLos_Los, nullptr},
        {"three_on_three", eWinOrLos_Win, ADeathInTheMiddle},
        {"side_emptied", eWinOrLos_Los, KilledInItsOwnTurn},
        {"countdown", eWinOrLos_Los, EndsByTheClock},
        {"speed_ties", eWinOrLos_Los, TiesGoInTheRuntimesListOrder},
        {"half_milliseconds", eWinOrLos_Win, HalvesGoToTheEvenMillisecond},
    };
    for (const Golden& g : fights) {
        SCOPED_TRACE(g.name);
        const std::string path = externaltool::Fixture(std::string("fights/") + g.name + ".json");
        const externaltool::CommandResult model = externaltool::RunCommand(
            externaltool::Python() + " " + externaltool::Fixture("fight_float32_fights.py") + " " + path);
        ASSERT_EQ(model.status, 0);
        fightharness::FightDescription d;
        ASSERT_TRUE(fightharness::ReadFightDescription(externaltool::ReadFile(path), d).Ok());
        FightHarness h(d);
        h.Run();
        EXPECT_EQ(fightharness::ReportLines(h), Lines(model.out));
        EXPECT_EQ(h.Outcome(), g.outcome);
        if (g.shows) g.shows(h);
    }
}

}  // namespace
