// The minors' rules: the recharge check, the daily play-time count with its
// hours and limit, and the protect flag that stops the one-second tick.

#include <gtest/gtest.h>

#include "Tervalo/GameFlow/GameServerTimeServices.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Utilites/Config/GlobleConfig.h"
#include "tests/Tervalo/Account/AccountTestSupport.h"

namespace {

using accounttest::AccountFixture;

// A test writes the age flag, today's count and the local time into the fixture's doubles, calls
// the code under test, then reads back the stored count, the message box and the protect flag.
// Boxes are recognised by string number: 930 reads back as "T930". The clock, the rules and the
// configuration are reached through shared instances, so the tests that change them also reset
// them.
class MinorsRulesTest : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        Strings({57, 605, 929, 930});
    }
    std::int64_t Online() { return role->times[CServerTime::eRT_OnlineToday]; }
};

// Both conditions are needed: a minor with the switch off passes, and so does an adult with the
// switch on. The first box is closed before those two calls, so the empty text at the end proves
// that neither opened another.
TEST_F(MinorsRulesTest, CheckYoungShowsBox930ForAMinorWhileTheSwitchIsOn) {
    role->young = 1;
    EXPECT_TRUE(FCMData::Instance().CheckYoung());
    EXPECT_EQ(BoxText(), "T930");
    CloseBox();
    FCMData::Instance().OpenFCM(false);
    EXPECT_FALSE(FCMData::Instance().CheckYoung());
    role->young = 0;
    FCMData::Instance().OpenFCM(true);
    EXPECT_FALSE(FCMData::Instance().CheckYoung());
    EXPECT_EQ(BoxText(), "");
}

TEST_F(MinorsRulesTest, CheckOldPlayerByPlayerIdOrTheDebugMoneySwitch) {
    EXPECT_FALSE(FCMData::CheckOldPlayer());
    role->onlyID = 1001;
    EXPECT_TRUE(FCMData::CheckOldPlayer());
    // The player id stays on the role; taking the main role away is enough to turn the answer back
    // to false.
    game->Has(false);
    EXPECT_FALSE(FCMData::CheckOldPlayer());
    // The two switches are set together, so this case does not show what either does alone. With
    // them on, the answer is true even though there is no main role.
    GlobleConfig::SetLoadRawResource(true);
    GlobleConfig::SetDebugMoney(true);
    EXPECT_TRUE(FCMData::CheckOldPlayer());
    // These settings are static and would otherwise reach the next test.
    GlobleConfig::ResetToDefaults();
}

TEST_F(MinorsRulesTest, TheDailyCountFollowsTheHoursAndTheLimit) {
    struct Case {
        const char* what;
        std::int32_t young;
        bool openFCM;
        std::int64_t before;
        int hour, minute;
        float tick;
        std::int64_t after;
        const char* box;
    };
    // The stored count is compared before the tick is added: 5400 still becomes 5401, while 5401
    // stays and brings T929. The limit outranks the hours, since 6000 at 23:00 gives T929 and not
    // T605. A tick of 1.9 on 10 gives 11, because the fraction is not kept.
    const Case cases[] = {
        {"the limit itself is counted", 1, true, 5400, 15, 0, 1.0f, 5401, ""},
        {"over the limit", 1, true, 5401, 15, 0, 1.0f, 5401, "T929"},
        {"the last minute of the hours", 1, true, 100, 21, 59, 1.0f, 101, ""},
        {"the hours end at 22:00", 1, true, 100, 22, 0, 1.0f, 100, "T605"},
        {"the hours begin at 08:00", 1, true, 100, 7, 59, 1.0f, 100, "T605"},
        {"over the limit outside the hours", 1, true, 6000, 23, 0, 1.0f, 6000, "T929"},
        {"the switch off counts a minor freely", 1, false, 9000, 23, 0, 1.0f, 9001, ""},
        {"the fraction is dropped", 1, true, 10, 12, 0, 1.9f, 11, ""},
        {"an adult is always counted", 0, true, 9000, 3, 0, 2.0f, 9002, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A protect flag or a no-click box left by the previous case would spoil the next one, so
        // each case begins with a new clock and an enabled box.
        CServerTime::ResetInstance();
        box.ClearEnable();
        role->young = c.young;
        FCMData::Instance().OpenFCM(c.openFCM);
        role->times[CServerTime::eRT_OnlineToday] = c.before;
        LocalNow(2026, 3, 10, c.hour, c.minute);
        GameHeroMgr::Instance().AddOnlineToday(c.tick);
        EXPECT_EQ(Online(), c.after);
        EXPECT_EQ(BoxText(), c.box);
        // The flag must be set exactly in the cases that name a box, so a refusal without
        // protection fails here as well.
        EXPECT_EQ(CServerTime::Instance().m_bIsProtect, std::string(c.box) != "");
    }
    EXPECT_TRUE(role->calls.empty()) << "the count is never sent";
}

// Each condition is removed while the other one holds, so either alone must stop the count. The 5
// would rise if one of the calls were counted.
TEST_F(MinorsRulesTest, NothingIsCountedWithoutAMainRoleOrTaskCounts) {
    role->times[CServerTime::eRT_OnlineToday] = 5;
    role->taskCounts = false;
    GameHeroMgr::Instance().AddOnlineToday(3.0f);
    role->taskCounts = true;
    game->Has(false);
    GameHeroMgr::Instance().AddOnlineToday(3.0f);
    EXPECT_EQ(Online(), 5);
}

// Counts what the one-second tick reaches.
struct TickCounter : GameServerTimeServices {
    bool HasMainRole() override { return true; }
    bool IsDataLoaded() override { return true; }
    void CheckAllAlert() override { ++calls; }
    void RefeashUI(bool) override { ++calls; }
    void GameTimeAddTime(float, bool) override { ++calls; }
    // The call is passed on to the real service after it is noted, because the real count is what
    // raises the protect flag the test waits for.
    void AddOnlineToday(float f) override {
        ++calls;
        GameServerTimeServices::AddOnlineToday(f);
    }
    void CheckSave() override { ++calls; }
    int calls = 0;
};

TEST_F(MinorsRulesTest, TheProtectFlagStopsTheTickAndASecondBoxIsIgnored) {
    auto counter = std::make_shared<TickCounter>();
    TickCounter& services = *counter;
    CServerTime::Instance().SetServices(counter);
    CServerTime::Instance().m_bInit = true;
    role->young = 1;
    // Noon lies inside the hours, so it is the count of 6000, over the limit, that sets the flag
    // on the first tick.
    role->times[CServerTime::eRT_OnlineToday] = 6000;
    LocalNow(2026, 3, 10, 12, 0);
    CServerTime::Instance().RefreshTime_1sec(1.0f);
    EXPECT_TRUE(CServerTime::Instance().m_bIsProtect);
    // The baseline is taken after the first tick, which may reach the services; the second tick
    // must add nothing to it.
    const int before = services.calls;
    CServerTime::Instance().RefreshTime_1sec(1.0f);
    EXPECT_EQ(services.calls, before);
    // The no-click box stays and takes no other box.
    CloseBox();
    // The click on the closing button has had no effect by now, and the new text "other" must not
    // replace T929 either.
    MessageBoxLogic::ShowConfirm("x", "other", false);
    EXPECT_EQ(BoxText(), "T929");
    // The shared clock would otherwise keep this test's counter, and the box would go on refusing
    // other boxes.
    CServerTime::Instance().SetServices(nullptr);
    box.ClearEnable();
}

}  // namespace
