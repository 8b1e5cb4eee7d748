/*
 * Pins down the random source that seeded replays depend on: the same seed must give the same
 * draws, and ranges must keep to their ends. Tests can also queue values that are handed out ahead
 * of the generator; comparing a scripted source with a plain one of equal seed shows that this
 * leaves the generator's position untouched. The last cases use the shared instance, which starts
 * from a fixed seed unless it is seeded from the system.
 */
#include "Stage/core/ChanceSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <vector>

namespace {

TEST(ChanceSource, SameSeedSameSequenceAndSeedRestarts) {
    stage::ChanceSource a(42), b(42), c(43);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 16; ++i) first.push_back(a.NextUInt32());
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(b.NextUInt32(), first[i]);
        // Two seeds may agree on a single draw by chance, so one difference among the 16 is
        // enough. The |= still draws from c each time round.
        differs |= c.NextUInt32() != first[i];
    }
    EXPECT_TRUE(differs);
    a.Seed(42);
    EXPECT_EQ(a.NextUInt32(), first[0]);
    EXPECT_EQ(a.CurrentSeed(), 42u);
}

TEST(ChanceSource, SequenceIsPinned) {
    // Values from an independent python3 model of the generator; pinned so a
    // change that would alter every seeded replay is noticed.
    stage::ChanceSource g(1);
    const std::uint32_t expected[] = {0x9190299Eu, 0xC1017B27u, 0xE3AF522Fu, 0x7D71FB05u, 0x787816C2u, 0xFBBE0C00u};
    for (std::uint32_t e : expected) EXPECT_EQ(g.NextUInt32(), e);
}

TEST(ChanceSource, IntegerRangeExcludesTheUpperEnd) {
    stage::ChanceSource g(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = g.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The values are -2, -1, 0, 1 and 2. With 2000 draws, missing one of them is practically
    // impossible.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(g.Range(5, 5), 5);
    // An empty or reversed range gives its lower end instead of failing.
    EXPECT_EQ(g.Range(5, 1), 5);
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so a signed
        // subtraction inside Range would overflow.
        const int v = g.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(ChanceSource, FloatRangeReachesBothEnds) {
    stage::ChanceSource g(9);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float v = g.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        const float r = g.Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
    }
    // About 20 of the 200000 draws should fall within 1e-4 of each end, so both bounds are met
    // with a wide margin.
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1.0f - 1e-4f);
    EXPECT_EQ(g.Range(4.0f, 4.0f), 4.0f);
    for (int i = 0; i < 100; ++i) {
        const double d = g.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

TEST(ChanceSource, BelowIsUnbiasedForAwkwardBounds) {
    stage::ChanceSource g(3);
    int counts[3] = {};
    for (int i = 0; i < 30000; ++i) ++counts[g.Below(3)];
    // The expected count is 30000 / 3 with a standard deviation of about 82, so 400 is nearly five
    // deviations. The fixed seed keeps the result the same in each run.
    for (int c : counts) EXPECT_NEAR(c, 10000, 400);
    EXPECT_EQ(g.Below(0), 0u);
}

TEST(ChanceSource, QueuedDrawsComeFirstAndLeaveTheSequenceWhereItWas) {
    stage::ChanceSource scripted(9), plain(9);
    scripted.QueueDraws({4, -1});
    // A second call adds to the queue and does not replace it, so 70 comes out third.
    scripted.QueueDraws({70});
    EXPECT_EQ(scripted.Range(0, 10), 4);
    EXPECT_EQ(scripted.Range(0, 10), -1) << "a queued value is returned as given";
    EXPECT_EQ(scripted.Range(5, 6), 70);
    EXPECT_EQ(scripted.QueuedDraws(), 0u);
    // Had the three queued draws moved the generator, the two sources would be out of step here.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(scripted.Range(0, 1000), plain.Range(0, 1000));
    scripted.QueueDraws({1, 2});
    scripted.ClearQueuedDraws();
    EXPECT_EQ(scripted.Range(0, 1000), plain.Range(0, 1000));
}

TEST(ChanceSource, QueuedFloatDrawsServeFloatRangesAndValueOnly) {
    stage::ChanceSource scripted(9), plain(9);
    scripted.QueueFloatDraws({1.0f, 7.5f});
    scripted.QueueDraws({3});
    EXPECT_EQ(scripted.Range(0.0f, 1.0f), 1.0f);
    EXPECT_EQ(scripted.Range(0, 10), 3) << "integer draws keep their own queue";
    EXPECT_EQ(scripted.Value(), 7.5f) << "a queued value is returned as given";
    EXPECT_EQ(scripted.QueuedFloatDraws(), 0u);
    EXPECT_EQ(scripted.Range(0.0f, 1.0f), plain.Range(0.0f, 1.0f));
    scripted.QueueFloatDraws({0.25f});
    // The one clearing call empties the float queue too; otherwise Value() would return 0.25.
    scripted.ClearQueuedDraws();
    EXPECT_EQ(scripted.Value(), plain.Value());
}

TEST(ChanceSource, SharedInstanceIsDeterministicByDefault) {
    stage::ChanceSource::ResetInstance();
    const std::uint32_t v = stage::ChanceSource::GetInstance().NextUInt32();
    stage::ChanceSource::ResetInstance();
    EXPECT_EQ(stage::ChanceSource::GetInstance().NextUInt32(), v);
    EXPECT_EQ(v, stage::ChanceSource(stage::ChanceSource::kDefaultSeed).NextUInt32());
}

// Two starts of the client, each seeding the shared instance as the client's
// start-up does: the first draws (the launcher's cache-busting number first)
// differ between them and from the fixed seed's.
TEST(ChanceSource, EachStartSeedsTheSharedInstanceFromTheSystem) {
    const auto firstDraws = [](bool seeded) {
        // Dropping the instance first makes each call stand for a fresh start, with no draws left
        // over from the one before.
        stage::ChanceSource::ResetInstance();
        if (seeded) stage::ChanceSource::SeedSharedFromSystem();
        stage::ChanceSource& shared = stage::ChanceSource::GetInstance();
        const int query = shared.Range(1000000, 8000000);
        // The values in braces are evaluated from left to right, so the two draws keep their
        // order. All three fit in 64 bits without narrowing.
        return std::array<std::int64_t, 3>{query, shared.NextUInt32(), shared.NextUInt32()};
    };
    const auto first = firstDraws(true);
    const auto second = firstDraws(true);
    const auto fixed = firstDraws(false);
    EXPECT_NE(first, second);
    EXPECT_NE(first, fixed);
    EXPECT_NE(second, fixed);
    // Puts the fixed seed back, so later tests in this process do not inherit a system seed.
    stage::ChanceSource::ResetInstance();
}

}  // namespace
