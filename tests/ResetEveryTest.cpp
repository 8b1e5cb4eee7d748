// Every test of a program above the stage starts and ends on the reset
// registry's fresh state (ResetRegistry::ResetAll): what one test left in a
// manager, a table or a lock is never seen by the next, whatever order the
// tests run in and however many share the process. A fixture still resets
// what the registry does not hold.

#include <gtest/gtest.h>

#include "Utilites/Core/ResetRegistry.h"

namespace {

class ResetEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { ResetRegistry::ResetAll(); }
    void OnTestEnd(const ::testing::TestInfo& /*test*/) override { ResetRegistry::ResetAll(); }
};

[[maybe_unused]] const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetEveryTest);
    return true;
}();

}  // namespace
