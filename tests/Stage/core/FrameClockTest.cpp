/*
 * Covers the clock that turns elapsed time into frame deltas, running totals and tick counts. Time
 * enters either by hand through Advance or from an injected source read by Tick, and the clock
 * keeps a scaled and a real total side by side. The time scale, the maximum delta and the fixed
 * step shape what DeltaTime reports, while the unscaled values go on following the real delta.
 * Times are compared with a tolerance where sums of fractions round.
 */
#include "Stage/core/FrameClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

using namespace std::chrono_literals;

namespace {

TEST(FrameClock, ScaledAndRealTimeFollowTheTimeScale) {
    stage::FrameClock clock;
    EXPECT_EQ(clock.FrameCount(), 0);
    clock.Advance(0.1);
    EXPECT_EQ(clock.FrameCount(), 1);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(clock.Time(), 0.1f);

    clock.SetTimeScale(2.0f);
    clock.Advance(0.1);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.1f);
    // Scaled time is 0.1 + 0.1 x 2 = 0.3, while real time has had two frames of 0.1.
    EXPECT_NEAR(clock.TimeAsDouble(), 0.3, 1e-12);
    EXPECT_NEAR(clock.UnscaledTimeAsDouble(), 0.2, 1e-12);

    clock.SetTimeScale(0.0f);  // paused: scaled time stands, real time runs
    clock.Advance(0.25);
    EXPECT_EQ(clock.DeltaTime(), 0.0f);
    EXPECT_NEAR(clock.TimeAsDouble(), 0.3, 1e-12);
    EXPECT_NEAR(clock.UnscaledTimeAsDouble(), 0.45, 1e-12);
    EXPECT_NEAR(clock.RealtimeSinceStartupAsDouble(), 0.45, 1e-9);
    EXPECT_EQ(clock.FrameCount(), 3);
}

TEST(FrameClock, RefusesBadValuesAndKeepsTheOldOnes) {
    stage::FrameClock clock;
    clock.SetTimeScale(1.5f);
    clock.SetTimeScale(-1.0f);
    // NaN is neither below nor above 0, so a check for negative values alone would let it in and
    // spoil each later sum.
    clock.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(clock.TimeScale(), 1.5f);
    clock.SetFixedDeltaTime(0.0);
    EXPECT_FLOAT_EQ(clock.FixedDeltaTime(), 0.02f);
    clock.Advance(-3.0);  // counted as an empty frame
    EXPECT_EQ(clock.FrameCount(), 1);
    EXPECT_EQ(clock.UnscaledTimeAsDouble(), 0.0);
}

TEST(FrameClock, LongFrameIsCappedInScaledTimeOnly) {
    stage::FrameClock clock;
    // The cap keeps one long hitch from pushing game time ahead by 2 s; the real delta still tells
    // the whole of it.
    clock.SetMaximumDeltaTime(0.25);
    clock.Advance(2.0);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 2.0f);
}

TEST(FrameClock, ManualStepsDoNotDrift) {
    stage::FrameClock clock;
    // 1/30 has no exact binary form, and 3000 additions gather rounding error. The tick count has
    // to be exactly 100000 ms, so that error must not cut it to 99999.
    for (int i = 0; i < 3000; ++i) clock.Advance(1.0 / 30.0);
    EXPECT_NEAR(clock.RealtimeSinceStartupAsDouble(), 100.0, 1e-8);
    EXPECT_EQ(clock.TickCount(), 100000);
}

TEST(FrameClock, InjectedMonotonicSourceDrivesTickAndRealtime) {
    stage::FrameClock clock;
    std::chrono::nanoseconds now = 5s;
    // The source reads now by reference, so the test moves time by changing that variable. Real
    // time counts from the moment the source is set, hence 0 and not 5 s.
    clock.SetMonotonicSource([&] { return now; });
    EXPECT_EQ(clock.RealtimeSinceStartupAsDouble(), 0.0);
    now += 40ms;
    clock.Tick();
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.04f);
    now += 10ms;  // read at call time, not at frame start
    EXPECT_NEAR(clock.RealtimeSinceStartupAsDouble(), 0.05, 1e-12);
    EXPECT_FLOAT_EQ(clock.UnscaledTime(), 0.04f);
    // Ticks are the source's own value in milliseconds, 5000 + 40 + 10, not the time since the
    // source was set.
    EXPECT_EQ(clock.TickCount(), 5050);
    now -= 1s;  // a source that steps back gives an empty frame, not a negative one
    clock.Tick();
    EXPECT_EQ(clock.UnscaledDeltaTime(), 0.0f);
}

TEST(FrameClock, TickCountWrapsLikeA32BitCounter) {
    stage::FrameClock clock;
    std::chrono::nanoseconds now = std::chrono::milliseconds(0x80000000LL + 5);
    clock.SetMonotonicSource([&] { return now; });
    // 2^31 + 5 is 2147483653; less 2^32 that is -2147483643, the same 32 bits read as signed.
    EXPECT_EQ(clock.TickCount(), static_cast<std::int32_t>(-2147483643));
}

TEST(FrameClock, WallClockIsFixedUnlessInjected) {
    stage::FrameClock clock;
    const auto start = std::chrono::system_clock::time_point(std::chrono::seconds(1735689600));
    // Without a source, wall time starts at a fixed point and moves with Advance, so results do
    // not depend on the machine's date.
    EXPECT_EQ(clock.WallNow(), start);
    clock.Advance(1.5);
    EXPECT_EQ(clock.WallNow(), start + 1500ms);
    const auto fixed = std::chrono::system_clock::time_point(std::chrono::seconds(1000));
    clock.SetWallSource([&] { return fixed; });
    EXPECT_EQ(clock.WallNow(), fixed);
}

TEST(FrameClock, FixedStepReportsTheFixedDelta) {
    stage::FrameClock clock;
    clock.SetFixedDeltaTime(0.05);
    clock.Advance(0.016);
    // Between the two calls DeltaTime gives the fixed step, so code run in a physics step reads
    // the right delta. The end call has to bring the frame's own 0.016 back.
    clock.BeginFixedStep();
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.05f);
    clock.EndFixedStep();
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.016f);
    EXPECT_FLOAT_EQ(clock.FixedTime(), 0.05f);
}

TEST(FrameClock, TheSmoothedDeltaAveragesFromTheFirstDelta) {
    stage::FrameClock clock;
    clock.Advance(0.1);
    // The first delta is taken whole; averaging up from 0 would give 0.02 here.
    EXPECT_FLOAT_EQ(clock.SmoothDeltaTime(), 0.1f);
    clock.Advance(0.2);  // 0.1 + (0.2 - 0.1) x 0.2
    EXPECT_FLOAT_EQ(clock.SmoothDeltaTime(), 0.12f);
    clock.SetTimeScale(0.0f);  // it follows the scaled delta
    clock.Advance(0.2);
    // 0.12 + (0 - 0.12) x 0.2 = 0.096, so a pause lets the average fall gradually and not at once.
    EXPECT_FLOAT_EQ(clock.SmoothDeltaTime(), 0.096f);
}

TEST(FrameClock, TimeSinceTheWorldLoadAndRenderedFrames) {
    stage::FrameClock clock;
    clock.Advance(0.25);
    EXPECT_FLOAT_EQ(clock.TimeSinceWorldLoad(), 0.25f);
    clock.MarkWorldLoaded();
    clock.Advance(0.125);
    EXPECT_FLOAT_EQ(clock.TimeSinceWorldLoad(), 0.125f);
    // Advancing does not count as rendering; the caller reports a rendered frame itself.
    EXPECT_EQ(clock.RenderedFrameCount(), 0);
    clock.CountRenderedFrame();
    EXPECT_EQ(clock.RenderedFrameCount(), 1);
}

TEST(FrameClock, SharedInstanceResets) {
    stage::FrameClock::GetInstance().Advance(1.0);
    EXPECT_EQ(stage::FrameClock::GetInstance().FrameCount(), 1);
    // The instance is fetched anew after the reset, as a reference kept from before may no longer
    // be valid.
    stage::FrameClock::ResetInstance();
    EXPECT_EQ(stage::FrameClock::GetInstance().FrameCount(), 0);
}

}  // namespace
