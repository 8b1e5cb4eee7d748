// The turn queue: slot choice, targets by formation or directly, the
// hand-out one attack at a time and the dropping of incomplete attacks.

#include "Fight/CTurnBased.h"

#include "Stage/core/LogSink.h"
#include "tests/Fight/FightMembers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fightmembers::Side;
using fightmembers::Timed;

struct Queue {
    // The callback captures `this`, so a Queue has to stay where it was built: a copy's `turn`
    // would go on filling the `handed` of the first one.
    Queue() {
        phalanx.AddMember(Side(1, eCamp_Red, 0));
        phalanx.AddMember(Side(2, eCamp_Red, 1));
        phalanx.AddMember(Side(5, eCamp_Bule, 0));
        phalanx.AddMember(Side(6, eCamp_Bule, 1));
        turn.SetDoneAttackCommandFun([this](const CTurnBased::CElement& e) { handed.push_back(e); });
    }
    CPhalanx phalanx;
    CTurnBased turn;
    std::vector<CTurnBased::CElement> handed;
};

// Timed with the default base gives skills 101 to 103 in slots 0 to 2 and 104 in slot 3. From slot
// 2 MatchNext wraps to 0 and hands out 101 at once, with no Update. From slot 3, where MatchJueJi
// leaves the index, it finds nothing.
TEST(CTurnBased, CyclesTheExternalSlotsAndTriesPastTheUltimate) {
    Queue q;
    auto a = Timed(1, 1.0f);
    for (auto& s : a->m_lstFightSkill) s.m_nSkillID = 0;
    std::uint64_t target = 0;
    EXPECT_FALSE(q.turn.Match(*a, &q.phalanx, target, false));
    EXPECT_EQ(a->GetFirstAttackIndex(), 0);

    auto b = Timed(1, 1.0f);
    b->m_nAttSkillIndex = 2;
    EXPECT_TRUE(q.turn.MatchNext(*b, &q.phalanx, false));
    EXPECT_EQ(b->m_nAttSkillIndex, 0);
    ASSERT_EQ(q.handed.size(), 1u);
    EXPECT_EQ(q.handed[0].m_nSkillID, 101);
    EXPECT_EQ(q.handed[0].m_nTargeterID, 5u);

    EXPECT_TRUE(q.turn.MatchJueJi(0, *b, &q.phalanx, false));
    EXPECT_EQ(b->m_nAttSkillIndex, 3);
    EXPECT_FALSE(q.turn.MatchNext(*b, &q.phalanx, false));
}

TEST(CTurnBased, UltimateWithAGivenTargetSkipsTheSides) {
    Queue q;
    auto a = Timed(1, 1.0f);
    // The target id comes with the call, so the null sides are not needed; id 2 goes into the
    // element as given.
    EXPECT_TRUE(q.turn.MatchJueJi(2, *a, nullptr, false));  // an ally, no sides at all
    ASSERT_EQ(q.handed.size(), 1u);
    EXPECT_EQ(q.handed[0].m_nTargeterID, 2u);
    EXPECT_EQ(q.handed[0].m_nCurAttSkillIndex, 3);
    EXPECT_EQ(q.handed[0].m_nSkillID, 104);
}

// Match only queues. The first Update hands out one attack, and the second does nothing because
// that attack is still current; ResetCurElement frees the place. So 3 queued become 2, then 1.
TEST(CTurnBased, HandsOutOneAttackAtATimeAndDropsIncompleteOnes) {
    Queue q;
    std::uint64_t target = 0;
    for (int i = 0; i < 3; ++i) {
        auto a = Timed(1, 1.0f);
        EXPECT_TRUE(q.turn.Match(*a, &q.phalanx, target, false));
    }
    EXPECT_EQ(target, 5u);
    q.turn.Update(0, 0);
    q.turn.Update(0, 0);
    EXPECT_EQ(q.handed.size(), 1u);
    EXPECT_EQ(q.turn.QueueSize(), 2u);
    q.turn.ResetCurElement();
    q.turn.Update(0, 0);
    EXPECT_EQ(q.handed.size(), 2u);

    CTurnBased::CElement e{1, 5, 101, 1, 0.0f, false, -1, 0};
    EXPECT_FALSE(q.turn.AddElement(e));
    // The cooldown is made valid before the level is zeroed, so the second refusal can come only
    // from the level. Neither element was queued: the size stays 1.
    e.m_fSkillCDTime = 1.0f;
    e.m_nSkillLevel = 0;
    EXPECT_FALSE(q.turn.AddElement(e));
    EXPECT_EQ(q.turn.QueueSize(), 1u);
}

// A queue that is never drained (two in, one out) still hands out its
// attacks oldest first, across the point where it drops those handed out.
TEST(CTurnBased, ALongQueueStaysFirstInFirstOut) {
    Queue q;
    std::uint64_t next = 1;
    const auto add = [&q, &next] {
        CTurnBased::CElement e{next++, 5, 101, 1, 1.0f, false, -1, 0};
        EXPECT_TRUE(q.turn.AddElement(e));
    };
    for (int i = 0; i < 100; ++i) {
        add();
        add();
        // Without this the queue would hand out one attack and then stall, as an attack still
        // current blocks the next.
        q.turn.ResetCurElement();
        q.turn.Update(0, 0);
    }
    ASSERT_EQ(q.handed.size(), 100u);
    for (std::size_t i = 0; i < q.handed.size(); ++i) EXPECT_EQ(q.handed[i].m_nAttackerID, i + 1);
    // 200 added less 100 handed out. Ids count from 1, so the oldest one left is 101.
    EXPECT_EQ(q.turn.QueueSize(), 100u);
    EXPECT_EQ(q.turn.DelElement().m_nAttackerID, 101u);
}

TEST(CTurnBased, AMatchWhoseAttackIsDroppedFails) {
    Queue q;
    auto stray = Timed(9, 1.0f);  // on no side: target 0
    std::uint64_t target = 0;
    EXPECT_FALSE(q.turn.Match(*stray, &q.phalanx, target, false));
    EXPECT_EQ(q.turn.QueueSize(), 0u);
    EXPECT_FALSE(q.turn.Match(*Timed(1, 1.0f), nullptr, target, false));
}

// In direct mode the chosen target shows only in the queued element (5), not in the out parameter
// (42), so a caller can't rely on the latter. Reset also switches direct mode off, which is why
// the second Match goes by the formation and fails for want of an enemy.
TEST(CTurnBased, DirectTargetsAndAFormationWithoutTarget) {
    Queue q;
    q.turn.SetDirectMatch(true);
    auto blue = Timed(6, 1.0f);
    std::uint64_t target = 42;
    EXPECT_TRUE(q.turn.Match(*blue, &q.phalanx, target, false));
    EXPECT_EQ(target, 42u);  // the direct path leaves it
    q.turn.Update(0, 0);
    ASSERT_EQ(q.handed.size(), 1u);
    EXPECT_EQ(q.handed[0].m_nTargeterID, 5u);
    q.turn.Reset();
    EXPECT_FALSE(q.turn.DirectMatch());

    CPhalanx lone;
    lone.AddMember(Side(1, eCamp_Red, 0));
    stage::LogCapture log;
    EXPECT_FALSE(q.turn.Match(*Timed(1, 1.0f), &lone, target, false));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "匹配敌人失败!"));
}

}  // namespace
