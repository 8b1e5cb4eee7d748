/*
 * Drives the CServerTime singleton with fixed texts, frame times and a fake device clock, and
 * checks the times it keeps and the calls it makes on IServerTimeServices. A server text is parsed
 * by position and sets the server time, the device-local time, the weekday and the offset.
 * UpdateUI then collects frame time and moves both times on in passes of at least one second.
 * Frames that arrive before a time is set are dropped. The singletons and clock sources are
 * process-wide, so the fixture resets them around its tests.
 */
#include "Utilites/Time/CServerTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/runtime/DateTime.h"
#include "Utilites/Streams/UnManagedHelper.h"
#include "tests/Stage/runtime/TimeTestSupport.h"

using stage::DateTime;
using stage::DateTimeKind;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

// Stands in for the game's role, alert and task services, so a test can choose the state the clock
// sees and count the calls it makes.
class MockServices : public IServerTimeServices {
public:
    MOCK_METHOD(bool, HasMainRole, (), (override));
    MOCK_METHOD(bool, IsDataLoaded, (), (override));
    MOCK_METHOD(bool, IsLoginState, (), (override));
    MOCK_METHOD(void, SendReqServerTime, (), (override));
    MOCK_METHOD(void, CheckAllAlert, (), (override));
    MOCK_METHOD(void, RefeashUI, (bool), (override));
    MOCK_METHOD(void, GameTimeAddTime, (float, bool), (override));
    MOCK_METHOD(void, AddOnlineToday, (float), (override));
    MOCK_METHOD(void, CheckSave, (), (override));
    MOCK_METHOD(void, CheckHungry, (), (override));
    MOCK_METHOD(void, CheckMoneyChangeTime, (bool, float), (override));
    MOCK_METHOD(void, InitStatusTime, (), (override));
    MOCK_METHOD(std::int64_t, GetRoleTime, (int), (override));
    MOCK_METHOD(void, SetRoleTimeNoSend, (int, std::int64_t), (override));
    MOCK_METHOD(std::int64_t, GetOnlyID, (), (override));
    MOCK_METHOD(void, SetOnlyID, (std::int64_t), (override));
    MOCK_METHOD(void, ResetTaskCount, (), (override));
    MOCK_METHOD(void, SetNeedUpdateUI, (), (override));
};

// Gives each test a new clock wired to a mock that reports a loaded role inside the game, the
// state in which time requests are sent. A test changes a single answer with a later ON_CALL,
// which takes precedence over the default set here.
class ServerTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without this the singleton would carry the time, week and sums of an earlier test into
        // this one.
        CServerTime::ResetInstance();
        // NiceMock keeps calls without an expectation quiet, so a test states only the calls it
        // cares about.
        services_ = std::make_shared<NiceMock<MockServices>>();
        ON_CALL(*services_, HasMainRole()).WillByDefault(Return(true));
        ON_CALL(*services_, IsDataLoaded()).WillByDefault(Return(true));
        ON_CALL(*services_, IsLoginState()).WillByDefault(Return(false));
        Clock().SetServices(services_);
    }
    void TearDown() override {
        // All of this state is process-wide. One test installs a tick source that reads its own
        // local variable by reference, so that source must not stay in use after the test ends.
        CServerTime::ResetInstance();
        DateTime::ResetUtcClock();
        UnManagedHelper::ResetToDefaults();
        stage::FrameClock::ResetInstance();
    }

    // Looks the instance up on each call, so it stays right after a test calls ResetInstance
    // itself.
    static CServerTime& Clock() { return CServerTime::Instance(); }
    static void SetUtcNow(DateTime utc) {
        // The ticks are copied into the closure, which freezes the device's UTC clock until the
        // next call or TearDown.
        const std::int64_t ticks = utc.Ticks();
        DateTime::SetUtcClock([ticks] { return ticks; });
    }

    std::shared_ptr<NiceMock<MockServices>> services_;
};

TEST(ServerTimeText, FieldsAreReadByPosition) {
    struct Case {
        const char* text;
        bool ok;
        short week;
        DateTime time;
    };
    // The valid layout takes 24 characters: weekday in columns 0-2, month in 4-6, day in 8-9, time
    // in 11-18 and year in 20-23. Columns count UTF-16 units and not bytes, so a weekday holding
    // an accented letter or a surrogate pair still leaves the month at column 4. The day field may
    // hold a blank on either side of its digit or a plus sign.
    const Case cases[] = {
        {"Sun Feb 29 23:58:30 2032", true, 7, DateTime(2032, 2, 29, 23, 58, 30)},
        {"Mon Mar  1 00:00:00 2032", true, 1, DateTime(2032, 3, 1)},           // blank-padded day
        {"Mon Mar 1  00:00:00 2032", true, 1, DateTime(2032, 3, 1)},           // blank after the digit
        {"Tue Mar +2 00:00:00 2032 GMT+0800", true, 2, DateTime(2032, 3, 2)},  // sign; tail ignored
        {"mon Mar  1 00:00:00 2032", true, -1, DateTime(2032, 3, 1)},          // weekday case-sensitive
        {"Xyz Mar  1 00:00:00 2032", true, -1, DateTime(2032, 3, 1)},
        {"Mo\xC3\xA9 Mar  1 00:00:00 2032", true, -1, DateTime(2032, 3, 1)},  // one UTF-16 unit, two bytes
        {"M\xF0\x9F\x98\x80 Mar  1 00:00:00 2032", true, -1, DateTime(2032, 3, 1)},  // a surrogate pair
        {"Mon jan  1 00:00:00 2032", false, 0, {}},   // month case-sensitive
        {"Mon Feb 30 00:00:00 2032", false, 0, {}},   // no such date
        {"Sun Feb 29 23:58:30 2031", false, 0, {}},   // not a leap year
        {"Mon Mar  1 24:00:00 2032", false, 0, {}},
        {"Mon Mar  1 00:60:00 2032", false, 0, {}},
        {"Mon Mar  1 00:00:00 203", false, 0, {}},    // 23 characters
        {"Mon Mar x1 00:00:00 2032", false, 0, {}},
        {"Mon Mar  1 00:00:00 20 2", false, 0, {}},   // blank inside the digits
        {"Mon Mar -1 00:00:00 2032", false, 0, {}},
        {"", false, 0, {}},
    };
    for (const Case& c : cases) {
        const auto parsed = CServerTime::ParseTimeText(c.text);
        // Stops on a mismatch, because reading week or time from an empty optional below would be
        // undefined behaviour.
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(parsed->week, c.week) << c.text;
        EXPECT_EQ(parsed->time, c.time) << c.text;
        // No zone is read from the text, even when a GMT tail follows, so the time stays unmarked.
        EXPECT_EQ(parsed->time.Kind(), DateTimeKind::Unspecified);
    }
    // An unknown month gives 0 and makes the text fail, while an unknown weekday gives -1 and is
    // let through. Names match whole and by case, so Sunday is not taken for Sun.
    EXPECT_EQ(CServerTime::GetMonthByString("Dec"), 12);
    EXPECT_EQ(CServerTime::GetMonthByString("dec"), 0);
    EXPECT_EQ(CServerTime::GetWeekByString("Sat"), 6);
    EXPECT_EQ(CServerTime::GetWeekByString("Sunday"), -1);
}

TEST_F(ServerTimeTest, ApplyingATextSetsBothTimesTheWeekAndTheOffset) {
    EXPECT_EQ(Clock().GetServerWeek(), -1);
    EXPECT_FALSE(Clock().IsInitedTime());
    SetUtcNow(DateTime(2032, 2, 29, 15, 0, 0));  // the device (TZ=UTC) is 8h 58m 30s behind
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 23:58:30 2032"));
    EXPECT_TRUE(Clock().IsInitedTime());
    EXPECT_EQ(Clock().GetServerWeek(), 7);
    EXPECT_EQ(Clock().GetServerTime(), DateTime(2032, 2, 29, 23, 58, 30));
    // The local time repeats the wall reading of the text and is not shifted by the eight hours
    // between server and UTC. DeviceZoneWithDaylightSaving shows a case where the two differ.
    EXPECT_EQ(Clock().GetLocalServerTime(), DateTime(2032, 2, 29, 23, 58, 30));
    EXPECT_EQ(Clock().m_NowServerTime.Kind(), DateTimeKind::Local);
    // m_lastTime starts equal to the new time, so the next pass compares with the minute of this
    // text and not with an older one.
    EXPECT_EQ(Clock().m_lastTime, Clock().m_NowRealServerTime);
    // The offset is device minus server: 15:00:00 less 23:58:30 is -32310 seconds.
    EXPECT_DOUBLE_EQ(Clock().GetTimeOffset(), -(8 * 3600 + 58 * 60 + 30));
    EXPECT_EQ(Clock().m_strServerTime, "Sun Feb 29 23:58:30 2032");
    // Stamp 0 is 08:00 on the server, so 23:58:30 here corresponds to 15:58:30 UTC. Passing true
    // gives the same moment in milliseconds.
    EXPECT_EQ(Clock().GetNowTime(false), 1961683110);
    EXPECT_EQ(Clock().GetNowTime(true), 1961683110000);
}

TEST_F(ServerTimeTest, RejectedAndEmptyTextsLeaveTheClock) {
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 23:58:30 2032"));
    const DateTime before = Clock().m_NowRealServerTime;
    const double offset = Clock().GetTimeOffset();
    {
        // The capture lives only in this block, so it counts just the two refused texts, one error
        // each.
        stage::LogCapture capture;
        EXPECT_FALSE(Clock().SetServerTime("Mon jan  1 00:00:00 2033"));
        EXPECT_FALSE(Clock().SetServerTime("Mon Feb 30 00:00:00 2033"));
        EXPECT_EQ(capture.Count(stage::LogLevel::Error), 2u);
    }
    // Null and empty texts report success but change nothing, so a true result does not prove that
    // a time was applied.
    EXPECT_TRUE(Clock().SetServerTime(stage::NullableString::Null()));
    EXPECT_TRUE(Clock().SetServerTime(""));
    EXPECT_EQ(Clock().m_NowRealServerTime, before);
    EXPECT_EQ(Clock().m_lastTime, before);
    EXPECT_EQ(Clock().GetServerWeek(), 7);
    EXPECT_EQ(Clock().GetTimeOffset(), offset);
    EXPECT_TRUE(Clock().IsInitedTime());

    // A weekday it does not know is no error: week -1, the time applied.
    EXPECT_TRUE(Clock().SetServerTime("mon Mar  1 10:00:00 2032"));
    EXPECT_EQ(Clock().GetServerWeek(), -1);
    EXPECT_EQ(Clock().GetServerTime(), DateTime(2032, 3, 1, 10, 0, 0));
}

TEST_F(ServerTimeTest, AsksForTheTimeOnEnteringMinute59AndMinute0Only) {
    std::vector<DateTime> asked;
    // Records the server time seen from inside the call, which also shows that the clock has
    // already moved when the request goes out.
    ON_CALL(*services_, SendReqServerTime()).WillByDefault([&] { asked.push_back(Clock().GetServerTime()); });
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 23:58:30 2032"));
    // Pass 30 reaches 23:59:00 and pass 90 reaches 00:00:00. The other 198 send nothing, because a
    // request needs the change into minute 59 or 0 and not merely being within it.
    for (int i = 0; i < 200; ++i) Clock().UpdateUI(1.0f);
    EXPECT_EQ(Clock().GetServerTime(), DateTime(2032, 3, 1, 0, 1, 50));
    EXPECT_THAT(asked, ::testing::ElementsAre(DateTime(2032, 2, 29, 23, 59, 0), DateTime(2032, 3, 1, 0, 0, 0)));
}

TEST_F(ServerTimeTest, ATextInsideMinute59AsksOnlyAtMinute0) {
    std::vector<DateTime> asked;
    ON_CALL(*services_, SendReqServerTime()).WillByDefault([&] { asked.push_back(Clock().GetServerTime()); });
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 23:59:10 2032"));
    // The text already lies in minute 59, so no change into it is seen. After 50 seconds the clock
    // enters minute 0 and asks once.
    for (int i = 0; i < 120; ++i) Clock().UpdateUI(1.0f);
    EXPECT_THAT(asked, ::testing::ElementsAre(DateTime(2032, 3, 1, 0, 0, 0)));
}

TEST_F(ServerTimeTest, NoRequestsWithoutRoleDataOrOutsideTheGame) {
    struct Case {
        bool role, loaded, login;
    };
    // Each case breaks exactly one of the three conditions, so a failure points to the check that
    // let the request through.
    for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        CServerTime::ResetInstance();
        auto services = std::make_shared<NiceMock<MockServices>>();
        ON_CALL(*services, HasMainRole()).WillByDefault(Return(c.role));
        ON_CALL(*services, IsDataLoaded()).WillByDefault(Return(c.loaded));
        ON_CALL(*services, IsLoginState()).WillByDefault(Return(c.login));
        EXPECT_CALL(*services, SendReqServerTime()).Times(0);
        EXPECT_CALL(*services, CheckMoneyChangeTime(_, _)).Times(0);
        Clock().SetServices(services);
        ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 23:58:30 2032"));
        // These 100 seconds cross both 23:59:00 and 00:00:00, the moments at which a request would
        // otherwise go out.
        for (int i = 0; i < 100; ++i) Clock().UpdateUI(1.0f);
    }
}

TEST_F(ServerTimeTest, FrameTimeAccumulatesInSinglePrecision) {
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 23:58:30 2032"));
    const DateTime start = Clock().m_NowRealServerTime;
    const DateTime startLocal = Clock().m_NowServerTime;
    EXPECT_CALL(*services_, CheckAllAlert()).Times(0);
    // Two frames make 0.8 seconds, which is below the one-second threshold, so no pass runs yet.
    Clock().UpdateUI(0.4f);
    Clock().UpdateUI(0.4f);
    ::testing::Mock::VerifyAndClearExpectations(services_.get());
    // 0.4f + 0.4f + 0.4f is 1.2000000477f; times 1000 in float is 1200.0f.
    EXPECT_CALL(*services_, CheckAllAlert()).Times(1);
    // The pass hands on the whole collected sum and not a fixed second. The expected value uses
    // the same float additions so that it matches exactly.
    EXPECT_CALL(*services_, GameTimeAddTime(0.4f + 0.4f + 0.4f, true)).Times(1);
    EXPECT_CALL(*services_, AddOnlineToday(0.4f + 0.4f + 0.4f)).Times(1);
    EXPECT_CALL(*services_, CheckMoneyChangeTime(false, 0.4f)).Times(1);  // the frame's own time
    Clock().UpdateUI(0.4f);
    // Both times move by the full 1200 ms in one step, so the two earlier frames are not lost.
    EXPECT_EQ((Clock().m_NowRealServerTime - start).Ticks(), 1200 * stage::TimeSpan::TicksPerMillisecond);
    EXPECT_EQ((Clock().m_NowServerTime - startLocal).Ticks(), 1200 * stage::TimeSpan::TicksPerMillisecond);
    // m_curTime restarts at zero with no remainder carried over, while m_SumTime goes on adding up
    // toward the sixty-second hook.
    EXPECT_EQ(Clock().m_curTime, 0.0f);
    EXPECT_EQ(Clock().m_SumTime, 0.4f + 0.4f + 0.4f);
    EXPECT_EQ(Clock().m_lastTime, Clock().m_NowRealServerTime);
}

TEST_F(ServerTimeTest, FramesBeforeTheFirstTextAreNotAccumulated) {
    EXPECT_CALL(*services_, CheckAllAlert()).Times(0);
    // If these 5.9 seconds were kept, the first half-second frame after the text would start a
    // pass at once. Instead both halves are needed, and a sum of exactly 1.0 is enough.
    Clock().UpdateUI(0.9f);
    Clock().UpdateUI(5.0f);
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 23:58:30 2032"));
    Clock().UpdateUI(0.5f);
    ::testing::Mock::VerifyAndClearExpectations(services_.get());
    EXPECT_CALL(*services_, CheckAllAlert()).Times(1);
    Clock().UpdateUI(0.5f);
    // A frame time that is not a number is dropped, not accumulated.
    stage::LogCapture capture;
    // Once added, NaN would stay in m_curTime: each later sum would be NaN too and never compare
    // as having reached the threshold, so the clock would stop.
    Clock().UpdateUI(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 1u);
    EXPECT_EQ(Clock().m_curTime, 0.0f);
}

TEST_F(ServerTimeTest, TheSixtySecondHook) {
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 10:00:00 2032"));
    EXPECT_CALL(*services_, CheckHungry()).Times(0);
    // m_SumTime reaches 59 without the hook. The sixtieth second fires it and sets the sum back to
    // zero.
    for (int i = 0; i < 59; ++i) Clock().UpdateUI(1.0f);
    ::testing::Mock::VerifyAndClearExpectations(services_.get());
    EXPECT_CALL(*services_, CheckHungry()).Times(1);
    Clock().UpdateUI(1.0f);
    EXPECT_EQ(Clock().m_SumTime, 0.0f);
}

TEST_F(ServerTimeTest, ProtectionStopsThePassButNotTheClock) {
    std::vector<DateTime> asked;
    ON_CALL(*services_, SendReqServerTime()).WillByDefault([&] { asked.push_back(Clock().GetServerTime()); });
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 23:58:30 2032"));
    Clock().m_bIsProtect = true;
    EXPECT_CALL(*services_, CheckAllAlert()).Times(0);
    EXPECT_CALL(*services_, RefeashUI(_)).Times(0);
    EXPECT_CALL(*services_, GameTimeAddTime(_, _)).Times(0);
    EXPECT_CALL(*services_, AddOnlineToday(_)).Times(0);
    EXPECT_CALL(*services_, CheckSave()).Times(0);
    // From 23:58:30 these 100 seconds lead to 00:00:10. Protection holds back the services
    // expected at zero above, but the time moves on and both requests are still sent.
    for (int i = 0; i < 100; ++i) Clock().UpdateUI(1.0f);
    EXPECT_EQ(Clock().GetServerTime(), DateTime(2032, 3, 1, 0, 0, 10));
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(ServerTimeTest, LocalModeNumbersTheWeekOneToSevenAndSkipsTheOnlineCount) {
    Clock().SetServerTime_Local(DateTime(2024, 6, 9, 10, 0, 0, DateTimeKind::Local));  // a Sunday
    // Sunday is 7 and the Monday that follows is 1, the same numbering that parsed texts use.
    EXPECT_EQ(Clock().GetServerWeek(), 7);
    // Local mode has its own flag, m_bLocalInit, and leaves IsInitedTime false. The month length
    // then stays 0 even though a date is known.
    EXPECT_FALSE(Clock().IsInitedTime());
    EXPECT_TRUE(Clock().m_bLocalInit);
    EXPECT_EQ(Clock().GetCurMonthDays(), 0);
    Clock().SetServerTime_Local(DateTime(2024, 6, 10, 10, 0, 0));
    EXPECT_EQ(Clock().GetServerWeek(), 1);
    EXPECT_CALL(*services_, RefeashUI(false)).Times(1);
    // The second argument is false here and true when a server text has set the time, so the
    // services can tell the two modes apart.
    EXPECT_CALL(*services_, GameTimeAddTime(1.0f, false)).Times(1);
    EXPECT_CALL(*services_, AddOnlineToday(_)).Times(0);
    EXPECT_CALL(*services_, CheckSave()).Times(1);
    Clock().UpdateUI(1.0f);
    EXPECT_EQ(Clock().GetServerTime(), DateTime(2024, 6, 10, 10, 0, 1));
}

TEST_F(ServerTimeTest, ClearAllAndCloseTime) {
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 23:58:30 2032"));
    // Half a second starts no pass, so it waits in m_curTime and gives ClearAll something to
    // discard.
    Clock().UpdateUI(0.5f);
    Clock().m_bIsProtect = true;
    Clock().ClearAll();
    EXPECT_FALSE(Clock().IsInitedTime());
    EXPECT_FALSE(Clock().m_bLocalInit);
    EXPECT_EQ(Clock().m_curTime, 0.0f);
    EXPECT_EQ(Clock().m_SumTime, 0.0f);
    // Protection and the last server time survive ClearAll, so GetServerTime still answers with a
    // time while IsInitedTime is already false.
    EXPECT_TRUE(Clock().m_bIsProtect);
    EXPECT_EQ(Clock().GetServerTime(), DateTime(2032, 2, 29, 23, 58, 30));
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 23:58:30 2032"));
    Clock().CloseTime();
    EXPECT_FALSE(Clock().IsInitedTime());
}

TEST_F(ServerTimeTest, MonthDaysAndTimeRanges) {
    // 0 means that no server time is set, so a caller must not use it as a month length.
    EXPECT_EQ(Clock().GetCurMonthDays(), 0);
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 20:00:00 2032"));
    EXPECT_EQ(Clock().GetCurMonthDays(), 29);
    struct Case {
        DateTime now;
        bool in;
    };
    const Case cases[] = {
        {DateTime(2032, 2, 29, 19, 59, 59, 999), false},
        {DateTime(2032, 2, 29, 20, 0, 0), true},
        {DateTime(2032, 2, 29, 21, 59, 59, 999), true},
        {DateTime(2032, 2, 29, 22, 0, 0), false},
    };
    for (const Case& c : cases) {
        // Writing the field directly puts the clock on the last millisecond before each limit. The
        // start belongs to the range and the end does not: 20:00:00.000 is inside, 22:00:00.000 is
        // outside.
        Clock().m_NowRealServerTime = c.now;
        EXPECT_EQ(Clock().IsInTimeRange(20, 0, 22, 0), c.in) << c.now.ToString("HH:mm:ss.fff");
    }
    Clock().m_NowRealServerTime = DateTime(2032, 2, 29, 23, 0, 0);
    EXPECT_FALSE(Clock().IsInTimeRange(22, 0, 2, 0));  // no wrap past midnight
    stage::LogCapture capture;
    // An hour or minute that no clock can show makes the answer false and logs one error per call.
    EXPECT_FALSE(Clock().IsInTimeRange(24, 0, 25, 0));
    EXPECT_FALSE(Clock().IsInTimeRange(0, -1, 23, 59));
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 2u);
}

TEST_F(ServerTimeTest, StampsToServerTimeAndText) {
    // With false the text shows server time, eight hours ahead of UTC. With true it shows the
    // device's zone, which is UTC until a ZoneGuard changes it.
    EXPECT_EQ(Clock().DayToDataTime(0, false), "1970-01-01 08:00:00");
    EXPECT_EQ(Clock().DayToDataTime(0, true), "1970-01-01 00:00:00");  // TZ=UTC
    EXPECT_EQ(Clock().secondToDataTime(86400, true), DateTime(1970, 1, 2, 8, 0, 0));
    EXPECT_EQ(Clock().secondToDataTime(86400).Kind(), DateTimeKind::Utc);
    {
        timetest::ZoneGuard zone("Europe/Berlin");
        EXPECT_EQ(Clock().DayToDataTime(0, true), "1970-01-01 01:00:00");
        // This stamp is 10:00 UTC, which is 12:00 in Berlin in July and 18:00 on the server.
        EXPECT_EQ(Clock().DayToDataTime(1719828000, true), "2024-07-01 12:00:00");  // summer time
        EXPECT_EQ(Clock().DayToDataTime(1719828000, false), "2024-07-01 18:00:00");
        // Both instants of the repeated hour keep their own local text.
        EXPECT_EQ(Clock().DayToDataTime(1729989000, true), "2024-10-27 02:30:00");
        EXPECT_EQ(Clock().DayToDataTime(1729992600, true), "2024-10-27 02:30:00");
    }
    {
        timetest::ZoneGuard zone("America/New_York");
        EXPECT_EQ(Clock().DayToDataTime(0, true), "1969-12-31 19:00:00");
    }
    stage::LogCapture capture;
    // A stamp beyond either end of DateTime is clamped to the nearest limit and logged, where
    // ConvertDataTimeHelper::ConvertLongDateTime throws.
    EXPECT_EQ(Clock().secondToDataTime(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(Clock().secondToDataTime(-70000000000), DateTime::MinValue());
    EXPECT_EQ(capture.Count(stage::LogLevel::Error), 2u);

    SetUtcNow(DateTime(2032, 2, 29, 23, 58, 0));
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 23:58:30 2032"));  // offset -30 s
    // secondToDataTimeEx adds the offset to the server time of the stamp: 08:00:00 less 30 seconds
    // is 07:59:30.
    EXPECT_EQ(Clock().secondToDataTimeEx(0), DateTime(1970, 1, 1, 7, 59, 30));
}

TEST_F(ServerTimeTest, TimeDifferences) {
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 23:58:30 2032"));
    const std::int64_t now = Clock().GetNowTime(false);
    // A stamp in the future gives 0 and not a negative difference.
    EXPECT_EQ(Clock().GetTimeDiff(now + 100), 0);
    EXPECT_EQ(Clock().GetTimeDiff(now), 0);
    EXPECT_EQ(Clock().GetTimeDiff(now - 100), 100);
    // Subtracting the smallest 64-bit value would overflow, so the result is held at the largest
    // one.
    EXPECT_EQ(Clock().GetTimeDiff(INT64_MIN), INT64_MAX);
}

TEST_F(ServerTimeTest, DeviceZoneWithDaylightSaving) {
    timetest::ZoneGuard zone("Europe/Berlin");
    SetUtcNow(DateTime(2024, 3, 31, 0, 0, 0));  // 01:00 CET on the device
    // 02:30 does not exist on the device that night: the standard offset
    // gives 01:30 UTC, which the device shows as 03:30.
    ASSERT_TRUE(Clock().SetServerTime("Sun Mar 31 02:30:00 2024"));
    EXPECT_EQ(Clock().GetServerTime(), DateTime(2024, 3, 31, 2, 30, 0));
    EXPECT_EQ(Clock().GetLocalServerTime(), DateTime(2024, 3, 31, 3, 30, 0));
    // The offset compares wall readings: 01:00 less 03:30 is -2.5 hours, although only 1.5 hours
    // of real time lie between them.
    EXPECT_DOUBLE_EQ(Clock().GetTimeOffset(), -2.5 * 3600);
    // 02:30 exists twice in October: the same wall time either way.
    ASSERT_TRUE(Clock().SetServerTime("Sun Oct 27 02:30:00 2024"));
    EXPECT_EQ(Clock().GetLocalServerTime(), DateTime(2024, 10, 27, 2, 30, 0));
    ASSERT_TRUE(Clock().SetServerTime("Mon Jul  1 12:00:00 2024"));
    EXPECT_EQ(Clock().GetLocalServerTime(), DateTime(2024, 7, 1, 12, 0, 0));
}

TEST_F(ServerTimeTest, ReplyAndSendEstimateFollowTheMonotonicClock) {
    std::int64_t wallTicks = DateTime(2032, 2, 29, 15, 0, 0).Ticks();
    // The source reads wallTicks by reference, so changing the local variable below moves the
    // device clock.
    UnManagedHelper::SetLocalTicksSource([&] { return wallTicks; });
    // A tick is 100 nanoseconds, so 10000 of them make one millisecond.
    const std::int64_t wallMs = wallTicks / 10000;

    EXPECT_CALL(*services_, InitStatusTime()).Times(1);
    EXPECT_TRUE(Clock().OnAckServerTime("Sun Feb 29 23:58:30 2032", 5000));
    EXPECT_EQ(Clock().GetSendServerTime(), 5000);
    EXPECT_EQ(Clock().GetSendClientTime(), wallMs);

    stage::FrameClock::GetInstance().Advance(2.5);
    wallTicks += 3600LL * 10'000'000;  // the user moves the device clock an hour on
    // The server estimate is 5000 ms plus the 2.5 seconds counted by FrameClock, which gives 7500.
    // The hour added to the device clock must show up in the client time only.
    Clock().CheckSendTime(false);
    EXPECT_EQ(Clock().GetSendServerTime(), 7500);
    EXPECT_EQ(Clock().GetSendClientTime(), wallMs + 3'600'000);
    EXPECT_EQ(Clock().GetBootTime(), wallMs + 3'600'000);

    stage::FrameClock::GetInstance().Advance(1.0);
    // Passing true moves the mark on without adding the elapsed second, so the false call after it
    // finds nothing to add. If the mark stayed where it was, that call would give 8500.
    Clock().CheckSendTime(true);
    EXPECT_EQ(Clock().GetSendServerTime(), 7500);
    Clock().CheckSendTime(false);
    EXPECT_EQ(Clock().GetSendServerTime(), 7500);
}

TEST_F(ServerTimeTest, ARejectedReplyTouchesNothingAnEmptyOneStillStamps) {
    stage::LogCapture capture;
    EXPECT_CALL(*services_, InitStatusTime()).Times(0);
    // 30 February refuses the whole reply, so the 5000 that came with it is not stored either.
    EXPECT_FALSE(Clock().OnAckServerTime("Sun Feb 30 23:58:30 2032", 5000));
    EXPECT_EQ(Clock().GetSendServerTime(), 0);
    ::testing::Mock::VerifyAndClearExpectations(services_.get());

    EXPECT_CALL(*services_, InitStatusTime()).Times(1);
    // An empty text counts as accepted: the send time is stamped and InitStatusTime runs, but the
    // clock still has no server time.
    EXPECT_TRUE(Clock().OnAckServerTime(stage::NullableString::Null(), 42));
    EXPECT_EQ(Clock().GetSendServerTime(), 42);
    EXPECT_FALSE(Clock().IsInitedTime());
}

TEST_F(ServerTimeTest, PauseAndResume) {
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 23:58:30 2032"));
    // Pause and resume together make one such call, with no elapsed time to account for.
    EXPECT_CALL(*services_, CheckMoneyChangeTime(false, 0.0f)).Times(1);
    Clock().GamePause(true);
    EXPECT_TRUE(Clock().IsInactive());
    Clock().GamePause(false);
    EXPECT_FALSE(Clock().IsInactive());
}

TEST_F(ServerTimeTest, DailyTaskResetAndOnlyId) {
    // This time is stamp 1961632800. The offline stamp below is 86400 seconds less, which is 10:00
    // on the day before.
    ASSERT_TRUE(Clock().SetServerTime("Sun Feb 29 10:00:00 2032"));
    // Offline on 28 February (server time): a new day.
    ON_CALL(*services_, GetRoleTime(CServerTime::eRT_OutLine)).WillByDefault(Return(1961546400));
    EXPECT_CALL(*services_, ResetTaskCount()).Times(1);
    EXPECT_CALL(*services_, SetRoleTimeNoSend(CServerTime::eRT_OnlineToday, 0)).Times(1);
    Clock().CheckResetTaskCount();
    ::testing::Mock::VerifyAndClearExpectations(services_.get());
    // Offline earlier the same day.
    ON_CALL(*services_, HasMainRole()).WillByDefault(Return(true));
    // Two hours earlier is 08:00 on 29 February, the same server day, so the task counts must
    // stay.
    ON_CALL(*services_, GetRoleTime(CServerTime::eRT_OutLine)).WillByDefault(Return(1961632800 - 7200));
    EXPECT_CALL(*services_, ResetTaskCount()).Times(0);
    Clock().CheckResetTaskCount();

    ON_CALL(*services_, GetOnlyID()).WillByDefault(Return(77));
    EXPECT_CALL(*services_, SetOnlyID(_)).Times(0);
    // An id equal to the stored one is not written again. A different one is stored and followed
    // by one request to update the UI.
    Clock().ChangeOnlyID(77);
    ::testing::Mock::VerifyAndClearExpectations(services_.get());
    ON_CALL(*services_, HasMainRole()).WillByDefault(Return(true));
    ON_CALL(*services_, GetOnlyID()).WillByDefault(Return(77));
    EXPECT_CALL(*services_, SetOnlyID(78)).Times(1);
    EXPECT_CALL(*services_, SetNeedUpdateUI()).Times(1);
    Clock().ChangeOnlyID(78);
    ::testing::Mock::VerifyAndClearExpectations(services_.get());

    // Without a main role neither call changes anything, even though 99 differs from the stored
    // 77.
    ON_CALL(*services_, HasMainRole()).WillByDefault(Return(false));
    EXPECT_CALL(*services_, ResetTaskCount()).Times(0);
    EXPECT_CALL(*services_, SetOnlyID(_)).Times(0);
    Clock().CheckResetTaskCount();
    Clock().ChangeOnlyID(99);
}

}  // namespace
