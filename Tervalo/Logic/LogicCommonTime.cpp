// The daily-reset and cool-down checks of the screens' one-second timers,
// their countdown texts, the earning days and the refresh payment. Days
// turn at the server's midnight.

#include "Tervalo/Logic/LogicCommon.h"

#include <optional>

#include "Stage/runtime/DateTime.h"
#include "Stage/runtime/TextFormat.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Time/CServerTime.h"

namespace {

constexpr std::int64_t kDay = stage::TimeSpan::TicksPerDay;
constexpr std::int64_t kSecond = stage::TimeSpan::TicksPerSecond;
constexpr std::int32_t eBudT_JiuGuan = 3;
constexpr std::int32_t eBudT_ShiChang = 7;
constexpr std::int32_t eBudT_Adventure = 33;

// Server time in ticks, when there is a main role and the clock is set.
std::optional<std::int64_t> Now() {
    // The timer checks below give up with false or an empty text on nullopt, so no stamp is read
    // or saved before the clock is set.
    if (!LogicCommon::Host().HasMainRole() || !CServerTime::Instance().IsInitedTime()) return std::nullopt;
    return CServerTime::Instance().GetServerTime().Ticks();
}

std::int64_t StampTicks(std::int64_t lStamp) { return CServerTime::Instance().secondToDataTime(lStamp).Ticks(); }

// Cuts ticks down to the start of their day, so two moments of one day compare equal.
std::int64_t Midnight(std::int64_t ticks) { return ticks - ticks % kDay; }

std::string Clock(std::int64_t remainTicks) {
    const stage::TimeSpan r(remainTicks);
    return stage::Format("{0:d2}:{1:d2}:{2:d2}", r.Hours(), r.Minutes(), r.Seconds());
}

// At midnight itself a whole day remains, which Clock shows as 00:00:00 because it prints only the
// hours below a day; one second later it reads 23:59:59.
std::string ToNextMidnight(std::int64_t now) { return Clock(Midnight(now) + kDay - now); }

// A refresh's cost in money (wine house, market) or silver (also the
// adventure); nullopt for a building that has none.
std::optional<std::int32_t> RefreshCost(const CRefreshConsumePair& row, std::int32_t nBuilding, bool bMoney) {
    if (nBuilding == eBudT_JiuGuan) return bMoney ? row.m_nWHMoney : row.m_nWHSliver;
    if (nBuilding == eBudT_ShiChang) return bMoney ? row.m_nShopMoney : row.m_nShopSliver;
    // A cost of 0 is still a price, which ReqResetUpdate compares with what is held, while nullopt
    // makes it refuse. An adventure refresh paid in money falls through to nullopt.
    if (nBuilding == eBudT_Adventure && !bMoney) return CommonDefine::m_bComCore ? 0 : row.m_nAdventureSliver;
    return std::nullopt;
}

}  // namespace

bool LogicCommon::CheckReset(std::int32_t nKind, std::string& strText) {
    strText.clear();
    const auto now = Now();
    if (!now) return false;
    LogicCommonHost& host = Host();
    const std::int64_t today = Midnight(*now);
    const auto stamp = host.GetTime(nKind);
    // Starting from now makes a missing stamp, which is saved just below, pass the later range
    // test, so it is not saved twice.
    std::int64_t day = *now;
    if (stamp)
        day = Midnight(StampTicks(*stamp));
    else
        host.SaveTime(nKind);
    // Renews a stamp from an earlier day, and one whose day starts after now, as when the clock
    // was set back. A stamp from today is kept.
    if (day < today || day > *now) host.SaveTime(nKind);
    strText = ToNextMidnight(*now);
    return false;
}

// Returns true once nValidSec seconds have passed since the stamp. Without a stamp the full wait
// starts now. An expired stamp is not renewed here, so later calls stay true until it changes.
bool LogicCommon::CheckReset_Time(std::int32_t nKind, std::int32_t nValidSec, std::string& strText) {
    strText.clear();
    const auto now = Now();
    if (!now) return false;
    LogicCommonHost& host = Host();
    const auto stamp = host.GetTime(nKind);
    if (!stamp) host.SaveTime(nKind);
    const std::int64_t end = (stamp ? StampTicks(*stamp) : *now) + std::int64_t(nValidSec) * kSecond;
    // At the exact end the text is 00:00:00 and the result is already true; after it the text
    // stays empty.
    if (end >= *now) {
        const std::int64_t r = end - *now;
        // From one day up, the day count and the table's day text lead: 90061 seconds give 1, that
        // text, then 01:01:01.
        strText = r < kDay ? Clock(r)
                           : stage::Format("{0}{4}{1:d2}:{2:d2}:{3:d2}", stage::TimeSpan(r).Days(),
                                           stage::TimeSpan(r).Hours(), stage::TimeSpan(r).Minutes(),
                                           stage::TimeSpan(r).Seconds(), TableString(eEnumType_DayDesc));
    }
    return *now >= end;
}

bool LogicCommon::CheckReset_Share(std::int32_t nKind, std::string& strText) {
    strText.clear();
    const auto now = Now();
    if (!now) return false;
    LogicCommonHost& host = Host();
    const auto stamp = host.GetTime(nKind);
    // A missing stamp is reported with true and, unlike in CheckReset, is not saved here.
    if (!stamp) return true;
    const std::int64_t day = Midnight(StampTicks(*stamp));
    if (day < Midnight(*now)) return false;
    if (day > *now) host.SaveTime(nKind);
    strText = ToNextMidnight(*now);
    return false;
}

bool LogicCommon::ChangeEarnings_VIP(std::int32_t nKind, std::int32_t nIndex, const CallbackEarnings& callback) {
    const auto now = Now();
    if (!now) return false;
    const auto stamp = Host().GetTime(nKind);
    // The first day boundary after the start: the midnight after the
    // stamp's date, or today's midnight for a start one day back.
    const std::int64_t first = stamp ? Midnight(StampTicks(*stamp)) + kDay : Midnight(*now);
    // The boundary itself does not count yet; the first day is earned one tick later.
    if (*now <= first) return false;
    // Rounds up to whole days, with an exact multiple not starting another. With a first boundary
    // at Tuesday midnight, Tuesday 08:00 gives 1, Wednesday midnight still 1, and one tick later
    // 2. The stamp is not moved, so repeated calls report the same days again.
    const auto days = static_cast<std::int32_t>((*now - first - 1) / kDay + 1);
    if (callback) callback(nIndex, days);
    return true;
}

std::string LogicCommon::GetLeftTime(std::int64_t lEndTime) {
    const auto now = Now();
    if (!now) return {};
    // An end below 1 means no end time and gets a placeholder, while an end already past gives an
    // empty text.
    if (lEndTime < 1) return "--:--";
    const std::int64_t end = StampTicks(lEndTime);
    if (end < *now) return {};
    const stage::TimeSpan r(end - *now);
    // Under an hour the hours are left out: 90 seconds read 01:30, and 3700 seconds read 01:01:40.
    if (r.Hours() == 0) return stage::Format("{0:d2}:{1:d2}", r.Minutes(), r.Seconds());
    return Clock(r.Ticks());
}

// Only tells whether the role can pay; nothing is deducted here. The task counter's present count
// selects the price row, and a missing table, row or price refuses without a tip.
bool LogicCommon::ReqResetUpdate(std::int32_t nBuilding, bool bMoney, std::int32_t nTaskCounter, bool /*bServer*/) {
    LogicCommonHost& host = Host();
    const auto& table = CRefreshConsumeTable::Instance();
    const auto row = table ? table->GetRefreshConsumePairEx(host.GetTaskCount(nTaskCounter)) : nullptr;
    if (!row) return false;
    const auto cost = RefreshCost(*row, nBuilding, bMoney);
    if (!cost) return false;
    const std::int32_t held = bMoney ? host.GetMoney() : host.GetSliver();
    if (held >= *cost) return true;
    // The tip names the shortfall: a cost of 50 with 20 held shows 30. The subtraction is 64 bits
    // wide, so a negative holding cannot overflow it.
    host.ShowTips(TableString(bMoney ? eEnumType_notmoney : eEnumType_notsliver) +
                  std::to_string(std::int64_t(*cost) - held));
    return false;
}
