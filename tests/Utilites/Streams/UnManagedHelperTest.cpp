#include "Utilites/Streams/UnManagedHelper.h"

#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/runtime/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

using stage::LogCapture;
using stage::LogLevel;
using Bytes = std::vector<std::uint8_t>;

namespace {

class UnManagedHelperTest : public ::testing::Test {
protected:
    void TearDown() override {
        UnManagedHelper::ResetToDefaults();
        stage::DateTime::ResetUtcClock();
        stage::FrameClock::ResetInstance();
        stage::ChanceSource::ResetInstance();
    }
};

TEST_F(UnManagedHelperTest, CopiesAndFillsInsideTheBuffer) {
    Bytes native = {1, 2, 3, 4, 5};
    NativeCursor at(native);
    at.Advance(1);
    Bytes out(3, 0);
    EXPECT_TRUE(UnManagedHelper::OnPtrToByte(at, out, 3));
    EXPECT_EQ(out, (Bytes{2, 3, 4}));
    EXPECT_TRUE(UnManagedHelper::memset(at, 0xAB, 2));
    EXPECT_EQ(native, (Bytes{1, 0xAB, 0xAB, 4, 5}));
    EXPECT_EQ(at.Position(), 1u) << "neither moves the position";

    LogCapture capture;
    EXPECT_FALSE(UnManagedHelper::OnPtrToByte(at, out, 0));
    EXPECT_FALSE(UnManagedHelper::OnPtrToByte(NativeCursor(), out, 3));
    EXPECT_FALSE(UnManagedHelper::memset(at, 0, -1));
    EXPECT_EQ(capture.Count(), 0u) << "nothing to do is not an error";

    EXPECT_FALSE(UnManagedHelper::OnPtrToByte(at, out, 5)) << "past the buffer";
    Bytes small(1);
    EXPECT_FALSE(UnManagedHelper::OnPtrToByte(at, small, 2)) << "past the array";
    EXPECT_FALSE(UnManagedHelper::memset(at, 0, 5));
    const Bytes ro = {1};
    EXPECT_FALSE(UnManagedHelper::memset(NativeCursor(ro), 0, 1));
    EXPECT_EQ(capture.Count(LogLevel::Error), 4u);
    EXPECT_EQ(native, (Bytes{1, 0xAB, 0xAB, 4, 5}));
    EXPECT_EQ(small, Bytes{0});
}

TEST_F(UnManagedHelperTest, LocalClockIsLocalTicksInMilliseconds) {
    // 2024-02-29 12:34:56.789 UTC; the tests run with TZ=UTC, so local is the same.
    const stage::DateTime utc(2024, 2, 29, 12, 34, 56, 789, stage::DateTimeKind::Utc);
    stage::DateTime::SetUtcClock([&] { return utc.Ticks() + 9999; });
    EXPECT_EQ(UnManagedHelper::HQ_TimeGetTime(), utc.Ticks() / 10000);
    EXPECT_EQ(UnManagedHelper::HQ_TimeGetTime(), 63844806896789);

    UnManagedHelper::SetLocalTicksSource([] { return std::int64_t{123456789}; });
    EXPECT_EQ(UnManagedHelper::HQ_TimeGetTime(), 12345);
    UnManagedHelper::ResetToDefaults();
    stage::DateTime::ResetUtcClock();

    // The device clock: Unix milliseconds plus the milliseconds from year 1.
    const auto unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    EXPECT_NEAR(static_cast<double>(UnManagedHelper::HQ_TimeGetTime()),
                static_cast<double>(62135596800000 + unixMs), 5000.0);
}

TEST_F(UnManagedHelperTest, TickCountFollowsTheEngineClockAndWraps) {
    auto& clock = stage::FrameClock::GetInstance();
    const std::int32_t before = UnManagedHelper::GetTickCount();
    clock.Advance(1.5);
    EXPECT_EQ(UnManagedHelper::GetTickCount() - before, 1500);

    std::chrono::nanoseconds now = std::chrono::milliseconds(2147483647);
    clock.SetMonotonicSource([&] { return now; });
    EXPECT_EQ(UnManagedHelper::GetTickCount(), 2147483647);
    now += std::chrono::milliseconds(2);
    EXPECT_EQ(UnManagedHelper::GetTickCount(), -2147483647);
}

TEST_F(UnManagedHelperTest, RandomIntegersStayInTheirRanges) {
    stage::ChanceSource::GetInstance().Seed(77);
    std::set<int> three;
    int maxSeen = 0;
    for (int i = 0; i < 2000; ++i) {
        const int r = UnManagedHelper::rand(3);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 3);
        three.insert(r);
        const int big = UnManagedHelper::rand(0);
        ASSERT_GE(big, 0);
        ASSERT_LE(big, 2147483646);
        maxSeen = std::max(maxSeen, big);
        const int span = UnManagedHelper::rand(-5, 5);
        ASSERT_GE(span, -5);
        ASSERT_LT(span, 5);
    }
    EXPECT_EQ(three, (std::set<int>{0, 1, 2}));
    EXPECT_GT(maxSeen, 1 << 30) << "rand(0) spans the whole positive range";
    EXPECT_EQ(UnManagedHelper::rand(7, 7), 7);
    EXPECT_EQ(UnManagedHelper::rand(9, 2), 9);
    EXPECT_EQ(UnManagedHelper::rand(1), 0);
    EXPECT_EQ(UnManagedHelper::rand(-4), 0);

    // Draws come from the shared generator: the same seed, the same numbers.
    stage::ChanceSource::GetInstance().Seed(5);
    const int a = UnManagedHelper::rand(1000000);
    stage::ChanceSource::GetInstance().Seed(5);
    EXPECT_EQ(UnManagedHelper::rand(1000000), a);
}

TEST_F(UnManagedHelperTest, OnlyIdsAreTheLeadingBytesOfVersion4Identifiers) {
    std::set<std::int64_t> ids;
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t id = UnManagedHelper::CreateOnlyID();
        // Byte 7 holds the version nibble in the identifier's stored layout.
        EXPECT_EQ(static_cast<std::uint64_t>(id) >> 60, 4u);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 1000u);
}

}  // namespace
