#include "Stage/anim/NameHash.h"

#include <gtest/gtest.h>

namespace {

TEST(NameHashTest, IsTheCrc32OfTheUtf8BytesAsSigned) {
    // 0xCBF43926 is the published check value of CRC-32 for "123456789".
    EXPECT_EQ(stage::NameHash("123456789"), static_cast<int32_t>(0xCBF43926u));
    EXPECT_EQ(stage::NameHash("123456789"), -873187034);
    EXPECT_EQ(stage::NameHash(""), 0);
    EXPECT_NE(stage::NameHash("Base Layer.stand"), stage::NameHash("Base Layer.Stand"));
}

}  // namespace
