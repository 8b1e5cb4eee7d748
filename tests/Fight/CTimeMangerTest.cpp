// The time line: who acts by whole-millisecond intervals, waits, pauses,
// the start delay and the fixed attack queue of replays.

#include "Fight/CTimeManger.h"

#include "Fight/CPhalanx.h"
#include "Fight/CTurnBased.h"
#include "Stage/core/LogSink.h"
#include "Stage/runtime/ListSort.h"
#include "tests/Fight/FightMembers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fightmembers::Side;
using fightmembers::Timed;
using Member = CTimeManger::Member;

// Joins a time line, a turn queue and a phalanx as a fight does and records what comes out.
// CTimeManger chooses who acts, the phalanx supplies the target, and the turn queue hands the
// finished command to the callback, which stores it in handed. A turn chosen in tl.Update is
// therefore played only once turn.Update has run. Some tests skip the queue and call FindAttackEx
// directly, which already counts the turn for the chosen member.
struct Line {
    // The callbacks capture this and the time line is given the addresses of its neighbours, so a
    // Line must not be copied or moved.
    Line() {
        tl.Init(&turn, &phalanx);
        tl.SetStartTime(20.0f);
        // With 0.5 the first frame can already play a turn; a test that sets 0 has to pass through
        // the start delay.
        tl.SetWaitTime(0.5f);
        turn.SetDoneAttackCommandFun([this](const CTurnBased::CElement& e) { handed.push_back(e); });
        tl.SetOverFightCommandFun([this] { ++overs; });
        phalanx.AddMember(Side(9, eCamp_Bule, 0));
    }
    Member Add(std::uint64_t id, float interval, std::int32_t key) {
        Member m = Timed(id, interval, key);
        tl.AddMember(m);
        phalanx.AddMember(Side(id, eCamp_Red, key));
        return m;
    }
    // One frame as the game runs it: the time line, then the queue.
    void Frame(float dt) {
        tl.Update(0.0f, dt);
        turn.Update(0.0f, dt);
    }
    CTimeManger tl;
    CTurnBased turn;
    CPhalanx phalanx;
    std::vector<CTurnBased::CElement> handed;
    int overs = 0;
};

// A 0 in the list stands for a call that chose nobody.
std::vector<std::uint64_t> Turns(CTimeManger& tl, int n) {
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < n; ++i) {
        const Member m = tl.FindAttackEx();
        ids.push_back(m ? m->m_nOnlyID : 0);
    }
    return ids;
}

TEST(CTimeManger, TheEarliestDueActsAndTiesGoToTheEarlierMember) {
    Line l;
    const Member a = l.Add(1, 1.0f, 0);
    const Member b = l.Add(2, 1.5f, 1);
    // A member is due at (turns taken + 1) * interval: 1000, 1500, 2000, then both at 3000, where
    // the earlier member goes first and the other follows.
    EXPECT_EQ(Turns(l.tl, 5), (std::vector<std::uint64_t>{1, 2, 1, 1, 2}));
    EXPECT_EQ(a->m_nCount, 3);
    EXPECT_EQ(b->m_nCount, 2);

    // An interrupted member is passed over without its count moving, so it keeps its old due time.
    a->m_bInterrupt = true;
    EXPECT_EQ(Turns(l.tl, 2), (std::vector<std::uint64_t>{2, 2}));
    EXPECT_EQ(a->m_nCount, 3);
    a->m_bInterrupt = false;
    EXPECT_EQ(Turns(l.tl, 1), (std::vector<std::uint64_t>{1}));  // due 4000, B at 6000

    // One member waiting on its skill holds up the choice for everybody, not just for itself.
    b->m_bWaitUseSkill = true;
    EXPECT_EQ(l.tl.FindAttackEx(), nullptr);
    l.tl.StartPause();
    // With the wait flag cleared, only the pause can still block the choice.
    b->m_bWaitUseSkill = false;
    EXPECT_EQ(l.tl.FindAttackEx(), nullptr);
}

TEST(CTimeManger, IntervalsInWholeMillisecondsHalvesToEven) {
    const struct {
        // 0.5625 s is 562.5 ms and goes to the even 562; 0.5 ms goes to 0.
        float seconds;
        std::int32_t ms;
    } cases[] = {{0.5625f, 562}, {0.0015f, 2}, {0.0005f, 0}, {1.0f, 1000}, {1.5f, 1500}};
    for (const auto& c : cases) EXPECT_EQ(Timed(1, c.seconds)->m_nCDTime, c.ms) << c.seconds;

    Line l;
    // Its interval rounds to 0 ms, which excludes it from the choice; otherwise it would be due at
    // 0 forever and block the others.
    const Member never = l.Add(1, 0.0005f, 0);
    EXPECT_EQ(l.tl.FindAttackEx(), nullptr);
    l.Add(2, 1.0f, 1);
    EXPECT_EQ(Turns(l.tl, 3), (std::vector<std::uint64_t>{2, 2, 2}));
    EXPECT_EQ(never->m_nCount, 0);
}

TEST(CTimeManger, AFramePlaysATurnAndTheFighterWaits) {
    Line l;
    l.tl.SetWaitTime(0.0f);
    const Member a = l.Add(1, 1.0f, 0);
    l.Frame(0.25f);
    l.Frame(0.25f);
    EXPECT_TRUE(l.handed.empty());  // the start delay
    l.Frame(0.25f);
    ASSERT_EQ(l.handed.size(), 1u);
    EXPECT_EQ(l.handed[0].m_nTargeterID, 9u);
    EXPECT_TRUE(a->m_bWaitUseSkill);
    // The fighter's wait flag is still set, so no second turn is handed out.
    l.Frame(0.25f);
    EXPECT_EQ(l.handed.size(), 1u);

    // The next fight on the same time line starts at once.
    l.tl.Reset();
    l.turn.Reset();
    l.tl.SetStartTime(20.0f);
    l.Add(1, 1.0f, 0);
    // Reset doesn't bring the start delay back, so even a frame of 0.01 s plays a turn.
    l.Frame(0.01f);
    EXPECT_EQ(l.handed.size(), 2u);
}

TEST(CTimeManger, APauseOfFifteenSecondsIsLiftedInTheSameFrame) {
    Line l;
    const Member a = l.Add(1, 1.0f, 0);
    l.Frame(0.1f);
    ASSERT_EQ(l.handed.size(), 1u);
    a->m_bWaitUseSkill = false;  // the attack's end, without closing the pause
    l.tl.StartPause();
    // Only the time line is updated from here on, so a chosen turn stays in the queue where it can
    // be counted.
    l.tl.Update(0.0f, 14.9f);
    EXPECT_TRUE(l.tl.Pause());
    l.tl.Update(0.0f, 0.1f);
    EXPECT_FALSE(l.tl.Pause());
    EXPECT_FALSE(l.turn.CurElement().has_value());
    EXPECT_EQ(l.turn.QueueSize(), 1u);  // the next turn, chosen in that frame
}

TEST(CTimeManger, PlaysTheFixedAttackQueue) {
    Line l;
    const Member x = l.Add(3, 1.0f, 1);
    const Member a = l.Add(1, 1.0f, 0);
    l.tl.SetArenaFight(true);
    auto queue = std::make_shared<std::list<CTimeManger::CAttackData>>(
        std::list<CTimeManger::CAttackData>{{3, 9, 0}, {7, 9, 0}, {3, 9, 1}, {1, 9, 2}});
    l.tl.SetArenaAttackQueue(queue);
    EXPECT_EQ(queue->size(), 3u);  // 7 is not on the time line
    // Removed after the queue was checked, so the two entries naming 3 are still there and must be
    // skipped during play.
    l.tl.DelMember(x);
    l.Frame(0.1f);
    ASSERT_EQ(l.handed.size(), 1u);
    EXPECT_EQ(l.handed[0].m_nAttackerID, 1u);
    EXPECT_EQ(l.handed[0].m_nCurAttSkillIndex, 2);
    // The two entries without an attacker are gone, but the entry being played stays at the head.
    EXPECT_EQ(queue->size(), 1u);
    // Turns from the fixed queue don't advance the member's own count.
    EXPECT_EQ(a->m_nCount, 0);
    l.tl.Reset();
    EXPECT_FALSE(l.tl.IsArenaFight());
    EXPECT_FALSE(l.tl.IsTournFight());
}

TEST(CTimeManger, TheTenthTryEndsTheChoiceWithTheLastMember) {
    Line l;
    const Member gone = l.Add(3, 1.0f, 1);
    l.Add(1, 1.0f, 0);
    l.Add(2, 1.0f, 2);
    l.tl.SetArenaFight(true);
    // Eleven entries name a member that is about to leave, one more than a single choice will try.
    auto queue = std::make_shared<std::list<CTimeManger::CAttackData>>(11, CTimeManger::CAttackData{3, 9, 1});
    queue->push_back({1, 9, 0});
    l.tl.SetArenaAttackQueue(queue);
    l.tl.DelMember(gone);
    l.Frame(0.1f);
    ASSERT_EQ(l.handed.size(), 1u);
    // Ten of the twelve entries are dropped, then the last member acts although no entry names it.
    // Skill index 1 comes from the entries for 3; the entry for 1 carries 0.
    EXPECT_EQ(l.handed[0].m_nAttackerID, 2u);
    EXPECT_EQ(l.handed[0].m_nCurAttSkillIndex, 1);
    EXPECT_EQ(queue->size(), 2u);
}

TEST(CTimeManger, AHeadWithoutAttackerIsDroppedAfterTenSeconds) {
    Line l;
    l.Add(1, 1.0f, 0);
    l.tl.SetArenaFight(true);
    auto queue = std::make_shared<std::list<CTimeManger::CAttackData>>();
    l.tl.SetArenaAttackQueue(queue);
    // The test shares the list with the time line, so filling it here avoids the check in
    // SetArenaAttackQueue, which would drop entries without a known attacker.
    queue->assign(13, CTimeManger::CAttackData{});  // put in by the playback after the check
    stage::LogCapture log;
    l.Frame(9.0f);
    EXPECT_EQ(queue->size(), 3u);  // ten dropped in the choice
    EXPECT_EQ(log.Count(), 0u);
    queue->resize(13);
    l.Frame(1.0f);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "not find attack"));
    // Ten of the thirteen are dropped in the choice and one more by the ten-second limit, which
    // adds up the 9 s and 1 s frames.
    EXPECT_EQ(queue->size(), 2u);
    EXPECT_EQ(l.overs, 0);
    l.Frame(0.1f);  // the rest dropped: the queue has run out
    EXPECT_EQ(l.overs, 1);
    EXPECT_TRUE(l.handed.empty());
}

TEST(CTimeManger, SortsByPositionWithTheRuntimesOrderAmongEquals) {
    // Past sixteen members the runtime's sort is no longer stable.
    Line l;
    std::vector<std::pair<std::int32_t, std::uint64_t>> expected;
    for (std::uint64_t id = 1; id <= 20; ++id) {
        // Twenty members share only three positions, so most of the order depends on how ties are
        // resolved.
        const auto pos = static_cast<std::int32_t>((id * 7) % 3);
        l.tl.AddMember(Timed(id, 1.0f, pos));
        expected.emplace_back(pos, id);
    }
    // The comparison looks at the position alone; adding the id would hide the tie order that
    // SortList has to reproduce.
    stage::ListSort(expected, [](const auto& a, const auto& b) { return a.first < b.first ? -1 : int(a.first > b.first); });
    l.tl.SortList();
    ASSERT_EQ(l.tl.Members().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(l.tl.Members()[i]->m_nOnlyID, expected[i].second) << i;
        if (i > 0) {
            EXPECT_LE(l.tl.Members()[i - 1]->m_nPosIndex, l.tl.Members()[i]->m_nPosIndex);
        }
    }
}

}  // namespace
