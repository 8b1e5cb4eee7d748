// The narrowing of stored numbers: low bits kept, no range check; ints
// widened with their sign.

#include <gtest/gtest.h>

#include <cstdint>

#include "Stage/runtime/Narrowing.h"

namespace {

// LowU16 and LowI32 keep the bits and drop the rest, so a value too large wraps and is not held at
// a limit.
TEST(NarrowingTest, LowBitsAreKeptAndIntsWidenWithTheirSign) {
    struct Case {
        std::int64_t value;
        std::uint16_t low16;
        std::int32_t low32;
    };
    // 65541 is 65536 + 5, so its low 16 bits are 5. 2^31 sets just the sign bit of an int32 and
    // reads as INT32_MIN.
    const Case cases[] = {
        {0, 0, 0},
        {5, 5, 5},
        {65537, 1, 65537},
        {65541, 5, 65541},
        {-1, 65535, -1},
        {(std::int64_t{1} << 32) + 5, 5, 5},
        {std::int64_t{1} << 31, 0, INT32_MIN},
        {INT64_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stage::LowU16(c.value), c.low16) << c.value;
        EXPECT_EQ(stage::LowI32(c.value), c.low32) << c.value;
    }
    EXPECT_EQ(stage::WidenI32(-1), std::int64_t{-1});
    EXPECT_EQ(stage::WidenI32(INT32_MIN), std::int64_t{INT32_MIN});
    EXPECT_EQ(stage::LowI32(stage::WidenI32(-7)), -7);
}

}  // namespace
