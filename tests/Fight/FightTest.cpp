// The fight facade: the time limit, the outcome's reset, removals and the
// item cool-down.

#include "Fight/Fight.h"

#include "tests/Fight/FightMembers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

using fightmembers::Side;
using fightmembers::Timed;

// Gives each test a fight whose time line is already running. Without a start time the count-down
// stands still, so a test of elapsed time would see nothing move.
struct Started {
    Started() {
        fight.Init({});
        fight.Phalanx().SetTitle({3.0f, 3.0f});
        fight.TimeManger().SetStartTime(20.0f);
    }
    Fight fight;
};

TEST(Fight, TheCountdownEndsTheFightOnceAndResetsInTheSameUpdate) {
    Started s;
    int calls = 0;
    Fight::SetCountDownFun([&calls] { ++calls; });
    s.fight.SetCountDownTime(2.0f);
    // Three steps of 0.5 take the count-down from 2.0 to 0.5, so the next step is the one that
    // reaches zero.
    for (int i = 0; i < 3; ++i) s.fight.Update(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(s.fight.CountDownTime(), 0.5f);
    s.fight.Update(0.0f, 0.5f);
    EXPECT_EQ(calls, 1);
    // The end flag reads none here because the reset has already run inside that update. The
    // callback count is what shows that the fight ended.
    EXPECT_EQ(s.fight.EndFlag(), eWinOrLos_None);
    EXPECT_EQ(s.fight.CountDownTime(), 0.0f);
    EXPECT_EQ(s.fight.FightTime(), 0.0f);
    EXPECT_EQ(s.fight.TimeManger().StartTime(), 0.0f);

    // The reset put the start time back to zero, so it must be set again or the second count-down
    // would not run.
    s.fight.TimeManger().SetStartTime(20.0f);
    s.fight.SetCountDownTime(0.5f);
    s.fight.Update(0.0f, 0.5f);
    EXPECT_EQ(calls, 1);  // fired once per setting
    // The callback is set on the class, not on one fight, and it holds a reference to a local, so
    // it is cleared before that local goes out of scope.
    Fight::SetCountDownFun(nullptr);
}

TEST(Fight, TheCountdownWaitsForTheStartAndSparesTournaments) {
    Fight f;
    f.Init({});
    f.SetCountDownTime(2.0f);
    f.Update(0.0f, 1.0f);
    EXPECT_EQ(f.CountDownTime(), 2.0f);

    f.TimeManger().SetStartTime(20.0f);
    f.TimeManger().SetTournFight(true);
    // The steps take 2.0 to 1.0 and then 0.0, and the third runs with the count-down spent. A
    // tournament lets the time run out without an outcome.
    for (int i = 0; i < 3; ++i) f.Update(0.0f, 1.0f);
    EXPECT_EQ(f.CountDownTime(), 0.0f);
    EXPECT_EQ(f.EndFlag(), eWinOrLos_None);

    // A tie set by hand also survives the update, and the tournament mark is still there, so no
    // reset took place.
    f.SetEndFlag(eWinOrLos_Tied);
    f.Update(0.0f, 1.0f);
    EXPECT_EQ(f.EndFlag(), eWinOrLos_Tied);
    EXPECT_TRUE(f.TimeManger().IsTournFight());
}

// Fighter 1 stands only in the phalanx, fighter 2 in both the phalanx and the time line. DelMember
// answers false for fighter 1 although it does leave the phalanx, so false does not mean that
// nothing was removed.
TEST(Fight, RemovesFromBothHalvesAndAnswersForEach) {
    Started s;
    s.fight.Phalanx().AddMember(Side(1, eCamp_Red, 0));
    s.fight.Phalanx().AddMember(Side(2, eCamp_Bule, 0));
    s.fight.TimeManger().AddMember(Timed(2, 1.0f));
    EXPECT_FALSE(s.fight.DelMember(1));
    EXPECT_TRUE(s.fight.Phalanx().Red().empty());
    EXPECT_EQ(s.fight.End(), eWinOrLos_Los);
    EXPECT_TRUE(s.fight.DelMember(2));
    EXPECT_TRUE(s.fight.IsOver());
}

TEST(Fight, TheItemCoolsDownAndResetKeepsTheHeroQueueDirect) {
    Started s;
    s.fight.SetCurUseItemTime(s.fight.CDTime_UseItem());
    // Nineteen steps of 0.5 make 9.5 seconds with the item still blocked; the twentieth, at 10
    // seconds, frees it.
    for (int i = 0; i < 19; ++i) {
        s.fight.Update(0.0f, 0.5f);
        EXPECT_FALSE(s.fight.CanUseRestoreHPItem()) << i;
    }
    s.fight.Update(0.0f, 0.5f);
    EXPECT_TRUE(s.fight.CanUseRestoreHPItem());

    EXPECT_TRUE(s.fight.TurnBased_Hero().DirectMatch());
    s.fight.Reset();
    EXPECT_TRUE(s.fight.TurnBased_Hero().DirectMatch());
    EXPECT_FALSE(s.fight.TurnBased().DirectMatch());
    s.fight.StartPause();
    EXPECT_TRUE(s.fight.Pause(true));
    // Asking with false still gives true, so the pause outlasts the question; ResetTimeManger is
    // what drops it.
    EXPECT_TRUE(s.fight.Pause(false));
    s.fight.ResetTimeManger(false);
    EXPECT_FALSE(s.fight.Pause(false));
}

// The frame skips the engine's step while it has no work: every state in
// which the step would change something says so, and a state that says
// nothing stands through the step.
TEST(Fight, SaysWhenItsStepWouldChangeSomething) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // fight it has to prepare.
        void (*arrange)(Fight&);
        float dt;
        bool work;
    };
    // The pairs mark the borders: a win or a loss is work but a tie is not, and a count-down is no
    // work until the time line starts. Negative zero counts as work although it compares equal to
    // zero.
    const Case cases[] = {
        {"a fresh engine", [](Fight&) {}, 1.0f / 30.0f, false},
        {"no time passing", [](Fight&) {}, 0.0f, false},
        {"a negative step would start the cool-down", [](Fight&) {}, -0.5f, true},
        {"won", [](Fight& f) { f.SetEndFlag(eWinOrLos_Win); }, 0.1f, true},
        {"lost", [](Fight& f) { f.SetEndFlag(eWinOrLos_Los); }, 0.1f, true},
        {"tied stands", [](Fight& f) { f.SetEndFlag(eWinOrLos_Tied); }, 0.1f, false},
        {"the time line started", [](Fight& f) { f.TimeManger().SetStartTime(1.0f); }, 0.1f, true},
        {"the heroes' time line started", [](Fight& f) { f.TimeManger_Hero().SetStartTime(1.0f); }, 0.1f, true},
        {"a count-down before the start", [](Fight& f) { f.SetCountDownTime(3.0f); }, 0.1f, false},
        {"an attack queued", [](Fight& f) { f.TurnBased().AddElement({1, 5, 101, 1, 1.0f, false, -1, 0}); }, 0.1f,
         true},
        {"a hero attack queued",
         [](Fight& f) { f.TurnBased_Hero().AddElement({1, 5, 101, 1, 1.0f, false, -1, 0}); }, 0.1f, true},
        {"an attack queued behind the current one",
         [](Fight& f) {
             f.TurnBased().AddElement({1, 5, 101, 1, 1.0f, false, -1, 0});
             // The zero-length step makes the first attack the current one without using up time.
             // Without it both would wait in the queue, and a queue with no current attack is
             // work.
             f.Update(0.0f, 0.0f);
             f.TurnBased().AddElement({2, 5, 101, 1, 1.0f, false, -1, 0});
         },
         0.1f, false},
        {"the item cooling down", [](Fight& f) { f.SetCurUseItemTime(2.0f); }, 0.1f, true},
        {"a negative cool-down", [](Fight& f) { f.SetCurUseItemTime(-1.0f); }, 0.1f, true},
        {"a negative zero cool-down", [](Fight& f) { f.SetCurUseItemTime(-0.0f); }, 0.1f, true},
    };
    for (const Case& c : cases) {
        Fight f;
        f.Init({});
        c.arrange(f);
        EXPECT_EQ(f.HasFrameWork(c.dt), c.work) << c.what;
        // States with work are checked for the answer alone. The others go through the real step,
        // which must leave the values saved below as they were.
        if (c.work) continue;
        const float item = f.CurUseItemTime(), countDown = f.CountDownTime();
        const std::size_t queued = f.TurnBased().QueueSize();
        const eWinOrLosFlag end = f.EndFlag();
        f.Update(0.0f, c.dt);
        // The cool-down is compared by its bits, since an ordinary float comparison would take a
        // change from 0.0 to -0.0 for no change.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(f.CurUseItemTime()), std::bit_cast<std::uint32_t>(item)) << c.what;
        EXPECT_EQ(f.CountDownTime(), countDown) << c.what;
        EXPECT_EQ(f.TurnBased().QueueSize(), queued) << c.what;
        EXPECT_EQ(f.EndFlag(), end) << c.what;
    }
}

}  // namespace
