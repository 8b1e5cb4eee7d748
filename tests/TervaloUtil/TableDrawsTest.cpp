// Table rules draw through UnManagedHelper::rand, which tests script with the
// chance source's queue.

#include "Stage/core/ChanceSource.h"
#include "Utilites/Streams/UnManagedHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(TableDraws, UnManagedHelperRandTakesTheQueuedDrawsFirst) {
    stage::ChanceSource::ResetInstance();
    stage::ChanceSource::GetInstance().QueueDraws({3, 0, 41});
    EXPECT_EQ(UnManagedHelper::rand(10), 3);
    EXPECT_EQ(UnManagedHelper::rand(5, 10), 0);
    EXPECT_EQ(UnManagedHelper::rand(0), 41);
    const int drawn = UnManagedHelper::rand(10);
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 10);
    stage::ChanceSource::ResetInstance();
}

}  // namespace
