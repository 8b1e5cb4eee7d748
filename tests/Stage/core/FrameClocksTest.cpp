// The dense clock list: ids stay with their clock while others leave, and a
// count-down names exactly the clocks below 0 after the step.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Stage/core/FrameClocks.h"

namespace {

TEST(FrameClocks, IdsKeepTheirValueAcrossRemovalsAndReuse) {
    stage::FrameClocks clocks;
    int a = 0, b = 0, c = 0;
    const auto ia = clocks.Add(1.0f, &a);
    const auto ib = clocks.Add(2.0f, &b);
    const auto ic = clocks.Add(3.0f, &c);
    clocks.Remove(ia);  // the last one fills the gap
    EXPECT_EQ(clocks.Count(), 2u);
    EXPECT_EQ(clocks.Value(ib), 2.0f);
    EXPECT_EQ(clocks.Value(ic), 3.0f);
    EXPECT_EQ(clocks.Owner(ic), &c);
    clocks.Remove(ia);  // a second removal changes nothing
    clocks.Remove(99);
    EXPECT_EQ(clocks.Count(), 2u);
    const auto id = clocks.Add(4.0f, &a);
    EXPECT_EQ(id, ia) << "a free id is used again";
    clocks.Set(ib, 0.5f);
    EXPECT_EQ(clocks.Value(ib), 0.5f);
    EXPECT_EQ(clocks.Value(id), 4.0f);
}

TEST(FrameClocks, CountDownNamesTheClocksBelowZero) {
    stage::FrameClocks clocks;
    int a = 0, b = 0;
    const auto ia = clocks.Add(0.3f, &a);
    const auto ib = clocks.Add(0.1f, &b);
    const auto zero = clocks.Add(0.0f, &b);
    std::vector<std::pair<void*, stage::FrameClocks::Id>> due;
    const auto collect = [&](void* owner, stage::FrameClocks::Id id) { due.emplace_back(owner, id); };
    clocks.CountDown(0.0f, collect);
    EXPECT_TRUE(due.empty()) << "0 is not below 0";
    clocks.CountDown(0.1f, collect);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].second, zero);
    due.clear();
    // The step is the float subtraction itself: 0.1f - 0.1f is 0, not due.
    EXPECT_EQ(clocks.Value(ib), 0.0f);
    clocks.Remove(zero);
    clocks.CountDown(0.25f, collect);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(clocks.Value(ia), (0.3f - 0.1f) - 0.25f);
}

}  // namespace
