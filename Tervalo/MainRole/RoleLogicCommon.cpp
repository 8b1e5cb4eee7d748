// The daily-reset and cool-down checks of the screens' one-second timers,
// their countdown texts, the earning days and the refresh payment. Days
// turn at the server's midnight.

#include "Tervalo/MainRole/RoleLogicCommon.h"

#include <memory>
#include <optional>

#include "Stage/runtime/DateTime.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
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

std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

// Server time in ticks, when there is a main role and the clock is set.
std::optional<std::int64_t> Now() {
    // The checks below all start here, so one test covers both conditions and they can use the
    // stamp and the clock without testing again.
    if (!Role() || !CServerTime::Instance().IsInitedTime()) return std::nullopt;
    return CServerTime::Instance().GetServerTime().Ticks();
}

// The role's stamp (Unix seconds) of a time kind, 0 for one never stored;
// the checks ask only while there is a role.
std::int64_t Stamp(std::int32_t nKind) {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetTime(nKind) : 0;
}

void SaveTime(std::int32_t nKind) {
    if (const std::shared_ptr<CMainRole> role = Role()) role->SaveTime(nKind);
}

std::int64_t StampTicks(std::int64_t lStamp) { return CServerTime::Instance().secondToDataTime(lStamp).Ticks(); }

// Drops the part of the day already gone: 22:30 on a day gives 00:00 of that day, and a midnight
// gives itself.
std::int64_t Midnight(std::int64_t ticks) { return ticks - ticks % kDay; }

std::string Clock(std::int64_t remainTicks) {
    const stage::TimeSpan r(remainTicks);
    return stage::Format("{0:d2}:{1:d2}:{2:d2}", r.Hours(), r.Minutes(), r.Seconds());
}

// At 22:30:00 the next midnight is 24:00:00 of the same day, which leaves 01:30:00.
std::string ToNextMidnight(std::int64_t now) { return Clock(Midnight(now) + kDay - now); }

// A refresh's cost in money (wine house, market) or silver (also the
// adventure); nullopt for a building that has none.
std::optional<std::int32_t> RefreshCost(const CRefreshConsumePair& row, std::int32_t nBuilding, bool bMoney) {
    if (nBuilding == eBudT_JiuGuan) return bMoney ? row.m_nWHMoney : row.m_nWHSliver;
    if (nBuilding == eBudT_ShiChang) return bMoney ? row.m_nShopMoney : row.m_nShopSliver;
    // The adventure has a silver price only, so asking for money falls through to nullopt. With
    // m_bComCore set the price is 0, which is still a price and lets the refresh pass.
    if (nBuilding == eBudT_Adventure && !bMoney) return CommonDefine::m_bComCore ? 0 : row.m_nAdventureSliver;
    return std::nullopt;
}

}  // namespace

// The result is false on every path; the effect lies in strText and in the stamp that may be
// saved.
bool RoleLogicCommon::CheckReset(std::int32_t nKind, std::string& strText) {
    strText.clear();
    const auto now = Now();
    if (!now) return false;
    const std::int64_t today = Midnight(*now);
    const std::int64_t day = Midnight(StampTicks(Stamp(nKind)));
    // Saves when the stamp's day is over, or when it lies in the future, as after the clock was
    // set back. A stamp from 23:59 yesterday is renewed at 00:01 today, while one from earlier
    // today is left alone.
    if (day < today || day > *now) SaveTime(nKind);
    strText = ToNextMidnight(*now);
    return false;
}

// True once nValidSec seconds have passed since the stamp. With a stamp at second 100 and 60
// seconds to wait, second 130 gives false and "00:00:30", second 160 gives true and "00:00:00",
// and later ones give true with an empty text.
bool RoleLogicCommon::CheckReset_Time(std::int32_t nKind, std::int32_t nValidSec, std::string& strText) {
    strText.clear();
    const auto now = Now();
    if (!now) return false;
    const std::int64_t end = StampTicks(Stamp(nKind)) + std::int64_t(nValidSec) * kSecond;
    if (end >= *now) {
        const std::int64_t r = end - *now;
        // From a full day on, the day count and the table's word for days go in front: 90061
        // seconds give 1, that word, then 01:01:01.
        strText = r < kDay ? Clock(r)
                           : stage::Format("{0}{4}{1:d2}:{2:d2}:{3:d2}", stage::TimeSpan(r).Days(),
                                           stage::TimeSpan(r).Hours(), stage::TimeSpan(r).Minutes(),
                                           stage::TimeSpan(r).Seconds(), LogicCommon::TableString(eEnumType_DayDesc));
    }
    return *now >= end;
}

bool RoleLogicCommon::CheckReset_Share(std::int32_t nKind, std::string& strText) {
    strText.clear();
    const auto now = Now();
    if (!now) return false;
    const std::int64_t day = Midnight(StampTicks(Stamp(nKind)));
    // Unlike CheckReset, a stamp from an earlier day is not renewed: the text stays empty, and
    // that alone tells the caller that today's stamp is still missing.
    if (day < Midnight(*now)) return false;
    if (day > *now) SaveTime(nKind);
    strText = ToNextMidnight(*now);
    return false;
}

// Nothing here moves the stamp, so a later call reports the same days again until the stamp is
// renewed elsewhere. The result is true even when the callback is empty.
bool RoleLogicCommon::ChangeEarnings_VIP(std::int32_t nKind, std::int32_t nIndex, const CallbackEarnings& callback) {
    const auto now = Now();
    if (!now) return false;
    // The first day boundary after the start: the midnight after the
    // stamp's date.
    const std::int64_t first = Midnight(StampTicks(Stamp(nKind))) + kDay;
    if (*now <= first) return false;
    // Rounds up the days begun since the first boundary. For a stamp on Monday at 15:00 the
    // boundary is Tuesday 00:00: Tuesday 10:00 gives 1, Wednesday 00:00 still gives 1, and one
    // tick later gives 2.
    const auto days = static_cast<std::int32_t>((*now - first - 1) / kDay + 1);
    if (callback) callback(nIndex, days);
    return true;
}

std::string RoleLogicCommon::GetLeftTime(std::int64_t lEndTime) {
    const auto now = Now();
    if (!now) return {};
    // An end time below 1 counts as not set and gets the placeholder, while one already past gives
    // an empty text. With 125 seconds left the text is "02:05", with 3725 it is "01:02:05".
    if (lEndTime < 1) return "--:--";
    const std::int64_t end = StampTicks(lEndTime);
    if (end < *now) return {};
    const stage::TimeSpan r(end - *now);
    if (r.Hours() == 0) return stage::Format("{0:d2}:{1:d2}", r.Minutes(), r.Seconds());
    return Clock(r.Ticks());
}

// Only tests whether the role can pay and takes nothing from it. The counter's current count picks
// the price row; a missing row or price fails without a tip.
bool RoleLogicCommon::ReqResetUpdate(std::int32_t nBuilding, bool bMoney, std::int32_t nTaskCounter,
                                     bool /*bServer*/) {
    const auto& table = CRefreshConsumeTable::Instance();
    const auto row = table ? table->GetRefreshConsumePairEx(GameTaskCountMgr::GetInstance().GetTaskCount(nTaskCounter))
                           : nullptr;
    if (!row) return false;
    const auto cost = RefreshCost(*row, nBuilding, bMoney);
    if (!cost) return false;
    const std::shared_ptr<CMainRole> role = Role();
    const std::int32_t held = role ? (bMoney ? role->GetMoney() : role->GetSliver()) : 0;
    if (held >= *cost) return true;
    // The tip names the shortfall, not the price: a cost of 50 with 30 held shows 20. The
    // subtraction is done in 64 bits so that it cannot overflow.
    LogicCommon::ShowTips(LogicCommon::TableString(bMoney ? eEnumType_notmoney : eEnumType_notsliver) +
                          std::to_string(std::int64_t(*cost) - held));
    return false;
}
