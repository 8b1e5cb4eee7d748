// The fight sides: formation order, the grid and side checks, the target
// rule and the outcome.

#include "Fight/CPhalanx.h"

#include "Stage/core/LogSink.h"
#include "tests/Fight/FightMembers.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

using fightmembers::Side;

// Builds small red and blue sides and checks how CPhalanx orders them, picks a target and decides
// the fight. A member's key is its point on a grid three columns wide, so key 4 is row 1, column
// 1. The key orders a side and identifies the point to fill or free, while the id is what target
// choice and side lookup work with.
std::vector<std::int32_t> Keys(const CPhalanx::Members& lst) {
    std::vector<std::int32_t> keys;
    for (const auto& m : lst) keys.push_back(m->Key());
    return keys;
}

// Ids are 100 plus the key, so an expected target of 101 is the member at key 1.
CPhalanx Blue(std::initializer_list<std::int32_t> keys) {
    CPhalanx p;
    for (std::int32_t k : keys) p.AddMember(Side(100 + static_cast<std::uint64_t>(k), eCamp_Bule, k));
    return p;
}

TEST(CPhalanx, KeepsEachSideInFormationOrder) {
    CPhalanx p;
    for (std::int32_t k : {5, 1, 3}) p.AddMember(Side(static_cast<std::uint64_t>(k), eCamp_Red, k));
    EXPECT_EQ(Keys(p.Red()), (std::vector<std::int32_t>{1, 3, 5}));
    for (std::int32_t k : {7, 2, 4}) p.AddMember(Side(static_cast<std::uint64_t>(k), eCamp_Red, k));
    EXPECT_EQ(Keys(p.Red()), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 7}));
    // The id is new, but the point decides: the side stays at six members.
    p.AddMember(Side(99, eCamp_Red, 4));  // an occupied point: ignored
    EXPECT_EQ(p.Red().size(), 6u);
    EXPECT_EQ(p.GetOnlyID_Red(), 1u);
    EXPECT_EQ(p.GetOnlyID_Bule(), 0u);
}

TEST(CPhalanx, RefusesPointsOffTheGridAndMembersOfNoSide) {
    CPhalanx p;
    // Reset narrows the grid: key 7 is accepted by a new phalanx in the test above, while key 3 is
    // refused here.
    p.Reset();
    stage::LogCapture log;
    p.AddMember(Side(1, eCamp_Red, 3));  // (1, 0)
    EXPECT_TRUE(p.Red().empty());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "错误的阵容位置 x=1,y=0"));
    p.AddMember(Side(2, eCamp_Red, 0));
    EXPECT_EQ(p.Red().size(), 1u);

    const auto none = Side(3, eCamp_None, 0);
    p.AddMember(none);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "错误的阵营数据 CampFlag=eCamp_None"));
    EXPECT_EQ(p.Match(none, false), 0u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "错误的阵营数据!"));
}

TEST(CPhalanx, MatchesTheFrontRowOfTheAttackersColumnElseTheFirst) {
    const struct {
        std::initializer_list<std::int32_t> blue;
        std::uint64_t target;
    } cases[] = {{{0, 1, 2}, 101}, {{0, 2, 4}, 100}, {{1, 3}, 101}};
    for (const auto& c : cases) {
        const CPhalanx p = Blue(c.blue);
        EXPECT_EQ(p.Match(Side(1, eCamp_Red, 4), false), c.target);
    }
    CPhalanx own;
    own.AddMember(Side(10, eCamp_Red, 0));
    own.AddMember(Side(13, eCamp_Red, 3));
    // On its own side a fighter can be matched with itself.
    EXPECT_EQ(own.Match(own.GetMember(10), true), 10u);
    CPhalanx other;
    other.AddMember(Side(11, eCamp_Red, 1));
    other.AddMember(Side(13, eCamp_Red, 3));
    // Key 3 is in column 0, whose front point is empty, so the side's first member is chosen.
    EXPECT_EQ(other.Match(other.GetMember(13), true), 11u);
    EXPECT_EQ(Blue({}).Match(Side(1, eCamp_Red, 0), false), 0u);
}

TEST(CPhalanx, DecidesTheFightAndRemovesByPoint) {
    CPhalanx p;
    // An empty blue side counts as a win even when red is empty too.
    EXPECT_EQ(p.End(), eWinOrLos_Win);
    EXPECT_TRUE(p.IsOver());
    p.AddMember(Side(1, eCamp_Red, 0));
    EXPECT_EQ(p.End(), eWinOrLos_Win);
    p.AddMember(Side(2, eCamp_Bule, 0));
    EXPECT_EQ(p.End(), eWinOrLos_None);
    // An id that isn't among the red members gets the blue side, even if nobody has it.
    EXPECT_EQ(&p.GetMembers(77), &p.Bule());
    EXPECT_EQ(&p.GetMembers(1), &p.Red());
    EXPECT_TRUE(p.IsRed(1));
    EXPECT_FALSE(p.IsRed(2));

    // Removal goes by the member's point, so a free point removes nothing.
    EXPECT_FALSE(p.DelMember(Side(3, eCamp_Red, 1)));  // a free point
    EXPECT_EQ(p.Red().size(), 1u);
    EXPECT_FALSE(p.DelMember(std::uint64_t{77}));
    EXPECT_TRUE(p.DelMember(std::uint64_t{1}));
    EXPECT_EQ(p.End(), eWinOrLos_Los);
}

}  // namespace
