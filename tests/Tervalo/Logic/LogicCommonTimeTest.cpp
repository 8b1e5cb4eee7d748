// The daily resets, countdown texts, earning days and refresh payment of the
// shared helper, on a server clock set by hand.

#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

#include "Stage/runtime/TextFormat.h"
#include "TervaloUtil/Tables/CRefreshConsumeTableFixture.h"
#include "Utilites/Defines/CommonDefine.h"

namespace {

using namespace logiccommontest;
using stage::DateTime;

// Checks the role's time helpers with the clock fixed at 15:30 on a December day and a stamp
// stored on the role under one kind. SetUp sets the clock after the base fixture has run; a test
// then stores a stamp, calls the helper and reads the returned flag and the text it wrote. The
// earning-day case moves the clock for each of its rows and has Python count the same days. The
// payment case leaves the stamp alone and works on the role's money, its silver and the tips the
// host recorded.
constexpr int kKind = 12;

class LogicCommonTimeTest : public LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        Strings({{"10", "no money "}, {"11", "no silver "}, {"1134", "d "}});
        SetNow(kNow);
    }
    void TearDown() override {
        // The table and the switch set by the payment test are put back before the base fixture is
        // taken down, so they don't reach the next test.
        CRefreshConsumeTable::m_instance = nullptr;
        CommonDefine::ResetToDefaults();
        LogicCommonFixture::TearDown();
    }
    void StampAt(const DateTime& t) { host->role->SetTime(kKind, Stamp(t), false); }
    // A stamp never stored reads 0, the start of 1970.
    void NoStamp() { host->role->SetTime(kKind, 0, false); }
    const DateTime kNow{2026, 12, 28, 15, 30, 0};
};

// The time left is the stamp plus the length minus now. With a stamp 100 seconds old, a length of
// 3700 leaves 3600 seconds, shown as "01:00:00".
TEST_F(LogicCommonTimeTest, CoolDownCountsDownToTheEnd) {
    std::string text;
    StampAt(kNow.AddSeconds(-100));
    // Exactly zero seconds left already counts as over, but the text still shows zeros; one second
    // later it is empty.
    EXPECT_TRUE(RoleLogicCommon::CheckReset_Time(kKind, 100, text));
    EXPECT_EQ(text, "00:00:00");
    EXPECT_FALSE(RoleLogicCommon::CheckReset_Time(kKind, 3700, text));
    EXPECT_EQ(text, "01:00:00");
    EXPECT_TRUE(RoleLogicCommon::CheckReset_Time(kKind, 99, text));
    EXPECT_EQ(text, "");
    StampAt(kNow);
    EXPECT_FALSE(RoleLogicCommon::CheckReset_Time(kKind, 2 * 86400 + 5, text));
    EXPECT_EQ(text, "2d 00:00:05");

    NoStamp();
    EXPECT_TRUE(RoleLogicCommon::CheckReset_Time(kKind, 60, text)) << "a cool-down never started is over";
    EXPECT_EQ(text, "");

    host->DropRole();
    text = "old";
    // Without a role the answer is false even for a length of zero, and the old text is cleared.
    EXPECT_FALSE(RoleLogicCommon::CheckReset_Time(kKind, 0, text));
    EXPECT_EQ(text, "");
}

// At 15:30 there are 8 hours 30 minutes to midnight, and the text is the same for yesterday's
// stamp and for one of two hours ago.
TEST_F(LogicCommonTimeTest, DailyResetsCountToTheServersMidnight) {
    std::string text;
    StampAt(kNow.AddDays(-1));
    EXPECT_FALSE(RoleLogicCommon::CheckReset(kKind, text));
    EXPECT_EQ(text, "08:30:00");
    StampAt(kNow.AddHours(-2));
    EXPECT_FALSE(RoleLogicCommon::CheckReset(kKind, text));
    EXPECT_EQ(text, "08:30:00");

    // The share reset counts down today's stamp; an earlier day's stamp, as
    // one never stored, gives false and nothing else.
    EXPECT_FALSE(RoleLogicCommon::CheckReset_Share(kKind, text));
    EXPECT_EQ(text, "08:30:00");
    StampAt(kNow.AddDays(-1));
    EXPECT_FALSE(RoleLogicCommon::CheckReset_Share(kKind, text));
    // The text held "08:30:00" from the call before, so an empty one shows that it was cleared and
    // not just left alone.
    EXPECT_EQ(text, "");
    NoStamp();
    EXPECT_FALSE(RoleLogicCommon::CheckReset_Share(kKind, text));
    EXPECT_EQ(text, "");
}

// A midnight counts when it lies after the stamp and strictly before now. From the 25th at 10:00
// to the 28th at 15:30 that is three; from 23:59:59 to midnight itself it is none, and one second
// later it is one.
TEST_F(LogicCommonTimeTest, EarningDaysCountMidnightsOfUtcPlus8AsPythonDoes) {
    struct Case {
        DateTime now;
        DateTime stamp;
    };
    const std::vector<Case> cases = {
        {kNow, DateTime(2026, 12, 27, 15, 30, 0)},
        {DateTime(2026, 12, 28), DateTime(2026, 12, 27)},
        {kNow, DateTime(2026, 12, 25, 10, 0, 0)},
        {kNow, DateTime(2026, 12, 28, 0, 0, 0)},
        {DateTime(2026, 12, 28), DateTime(2026, 12, 27, 23, 59, 59)},
        {DateTime(2026, 12, 28, 0, 0, 1), DateTime(2026, 12, 27, 23, 59, 59)},
    };
    std::string python = "import datetime as d; z=d.timezone(d.timedelta(hours=8)); r=[]\n";
    std::string got;
    for (const Case& c : cases) {
        SetNow(c.now);
        StampAt(c.stamp);
        // Starts at zero because the callback may not run; the check below ties the returned flag
        // to a day count above zero.
        std::int32_t days = 0;
        const bool due = RoleLogicCommon::ChangeEarnings_VIP(kKind, 4, [&days](std::int32_t index, std::int32_t n) {
            EXPECT_EQ(index, 4);
            days = n;
        });
        EXPECT_EQ(due, days > 0);
        got += std::to_string(days) + ",";
        const std::int64_t now = Stamp(c.now);
        const std::int64_t from = Stamp(c.stamp);
        // The line breaks are needed, as Python doesn't accept a while loop after a semicolon on
        // the same line.
        python += stage::Format(
            "n=d.datetime.fromtimestamp({0},z); f=d.datetime.fromtimestamp({1},z); "
            "b=f.replace(hour=0,minute=0,second=0)+d.timedelta(days=1); k=0\n"
            "while b<n: k+=1; b+=d.timedelta(days=1)\n"
            "r.append(str(k))\n",
            now, from);
    }
    // chr(44) and str() stand in for a quoted comma and a quoted empty text, since a quote would
    // end the exec literal the script is wrapped in.
    python += "print(chr(44).join(r)+chr(44), end=str())";
    EXPECT_EQ(got, "1,0,3,0,0,1,");
    // The script goes over as one exec literal, its line breaks escaped.
    std::string literal;
    for (char ch : python) literal += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    EXPECT_EQ(got, logictest::PythonText(("exec('" + literal + "')").c_str()));
}

TEST_F(LogicCommonTimeTest, LeftTimeDropsDaysAndShortensWithoutHours) {
    EXPECT_EQ(RoleLogicCommon::GetLeftTime(0), "--:--");
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds. Below one hour the hour part goes, so 65
    // seconds read "01:05", and 25 hours lose their day and read "01:00:00".
    EXPECT_EQ(RoleLogicCommon::GetLeftTime(Stamp(kNow.AddSeconds(3723))), "01:02:03");
    EXPECT_EQ(RoleLogicCommon::GetLeftTime(Stamp(kNow.AddHours(25))), "01:00:00");
    EXPECT_EQ(RoleLogicCommon::GetLeftTime(Stamp(kNow.AddSeconds(65))), "01:05");
    EXPECT_EQ(RoleLogicCommon::GetLeftTime(Stamp(kNow.AddSeconds(-1))), "");
}

TEST_F(LogicCommonTimeTest, RefreshPaymentChecksTheCostOfTheBuilding) {
    Install<CRefreshConsumeTable, CRefreshConsumeTableFixture>(
        {{{"m_nid", "0"}, {"m_nWHMoney", "50"}, {"m_nShopSliver", "70"}, {"m_nAdventureSliver", "90"}}});
    host->role->SetCharAttr(eCharAttr_Money, 40);
    host->role->SetCharAttr(eCharAttr_Sliver, 100);
    // Building 33 refuses payment in money without a tip. Building 3 costs 50, so the 40 held fall
    // short by 10, the number in the first tip.
    EXPECT_FALSE(RoleLogicCommon::ReqResetUpdate(33, true, 1, false));
    EXPECT_TRUE(host->tips.empty());
    EXPECT_FALSE(RoleLogicCommon::ReqResetUpdate(3, true, 1, false));
    EXPECT_TRUE(RoleLogicCommon::ReqResetUpdate(7, false, 1, false));
    EXPECT_TRUE(RoleLogicCommon::ReqResetUpdate(33, false, 1, false));
    host->role->SetCharAttr(eCharAttr_Sliver, 20);
    // The cost is 90 silver and 20 are held, which gives the 70 of the second tip. With the switch
    // on, the same call passes and adds no tip.
    EXPECT_FALSE(RoleLogicCommon::ReqResetUpdate(33, false, 1, false));
    CommonDefine::m_bComCore = true;
    EXPECT_TRUE(RoleLogicCommon::ReqResetUpdate(33, false, 1, false));
    EXPECT_EQ(host->tips, (std::vector<std::string>{"no money 10", "no silver 70"}));
}

}  // namespace
