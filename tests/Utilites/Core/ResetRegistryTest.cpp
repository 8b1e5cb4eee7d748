// The one reset list: holders register on first use, ResetAll runs the
// resets latest first and forgets them, standing resets run every time, and
// a holder made while the resets run is kept for the next round.

#include "Utilites/Core/ResetRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Utilites/Core/HostSlot.h"
#include "Utilites/Core/InstanceHolder.h"

namespace resettest {

std::string& Ran() {
    static std::string ran;
    return ran;
}

void ResetA() { Ran() += "A"; }
void ResetB() { Ran() += "B"; }
void ResetC() { Ran() += "C"; }
// Counted apart: once kept, it runs in every later test's ResetAll.
int& StandingRuns() {
    static int runs = 0;
    return runs;
}
void Standing() {
    ++StandingRuns();
    Ran() += "S";
}

struct Counter : InstanceHolder<Counter> {
    int value = 0;
};

// A holder whose reset asks another holder: that one is made during the
// reset, so it is in use again afterwards.
struct Leaning : InstanceHolder<Leaning> {
    ~Leaning() { Counter::GetInstance().value = 7; }
};

struct Answer {
    virtual ~Answer() = default;
    virtual int Get() { return 0; }
};
struct GameAnswer : Answer {
    int Get() override { return 42; }
};

class ResetRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRegistry::ResetAll();
        Ran().clear();
    }
    void TearDown() override { ResetRegistry::ResetAll(); }
};

TEST_F(ResetRegistryTest, RunsTheLatestRegisteredFirstOnceEachAndThenForgetsThem) {
    ResetRegistry::Register(&ResetA);
    ResetRegistry::Register(&ResetB);
    ResetRegistry::Register(&ResetA);  // already waiting: keeps its place
    ResetRegistry::Register(&ResetC);
    ResetRegistry::Register(nullptr);
    EXPECT_TRUE(ResetRegistry::IsRegistered(&ResetB));

    ResetRegistry::ResetAll();
    EXPECT_EQ(Ran().substr(0, 3), "CBA");
    EXPECT_FALSE(ResetRegistry::IsRegistered(&ResetB));

    Ran().clear();
    ResetRegistry::ResetAll();
    EXPECT_EQ(Ran().find_first_of("ABC"), std::string::npos);
}

TEST_F(ResetRegistryTest, AStandingResetRunsEveryTimeAfterTheUsedOnes) {
    ResetRegistry::Register(&ResetA);
    ResetRegistry::Keep(&Standing);
    ResetRegistry::Register(&Standing);  // standing already: never run twice
    ResetRegistry::Register(&ResetB);
    const int before = StandingRuns();
    ResetRegistry::ResetAll();
    ResetRegistry::ResetAll();
    EXPECT_EQ(Ran(), "BASS");
    EXPECT_EQ(StandingRuns(), before + 2);
}

TEST_F(ResetRegistryTest, AnInstanceRegistersWhenMadeAndIsFreshAfterTheReset) {
    EXPECT_FALSE(ResetRegistry::IsRegistered(&Counter::ResetInstance));
    Counter::GetInstance().value = 3;
    EXPECT_TRUE(ResetRegistry::IsRegistered(&Counter::ResetInstance));

    ResetRegistry::ResetAll();
    EXPECT_FALSE(ResetRegistry::IsRegistered(&Counter::ResetInstance));
    EXPECT_EQ(Counter::GetInstance().value, 0);
    EXPECT_TRUE(ResetRegistry::IsRegistered(&Counter::ResetInstance));
}

TEST_F(ResetRegistryTest, AHolderMadeWhileTheResetsRunStaysForTheNextReset) {
    Leaning::GetInstance();
    ResetRegistry::ResetAll();
    EXPECT_EQ(Counter::GetInstance().value, 7);
    EXPECT_TRUE(ResetRegistry::IsRegistered(&Counter::ResetInstance));
    ResetRegistry::ResetAll();
    EXPECT_EQ(Counter::GetInstance().value, 0);
}

TEST_F(ResetRegistryTest, AnInstalledAnswerAndAnAskedStandInAreBothPutBack) {
    HostSlot<Answer>::Set(std::make_shared<GameAnswer>());
    ResetRegistry::ResetAll();
    EXPECT_FALSE(HostSlot<Answer>::Installed());
    EXPECT_EQ(HostSlot<Answer>::Get().Get(), 0);

    // The stand-in asked first registers too: an answer set after it is
    // still taken back.
    ResetRegistry::ResetAll();
    HostSlot<Answer>::Get();
    HostSlot<Answer>::Set(std::make_shared<GameAnswer>());
    ResetRegistry::ResetAll();
    EXPECT_FALSE(HostSlot<Answer>::Installed());
}

}  // namespace resettest
