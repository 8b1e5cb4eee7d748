#pragma once
// The daily-reset and cool-down checks of the screens' one-second timers,
// their countdown texts, the earning days and the refresh payment, on the
// main role's time stamps, money and silver. Each gives false and "" without
// the main role or before the server time is known.

#include <cstdint>
#include <functional>
#include <string>

class RoleLogicCommon {
public:
    using CallbackEarnings = std::function<void(std::int32_t nIndex, std::int32_t nDays)>;
    static bool CheckReset(std::int32_t nKind, std::string& strText);
    static bool CheckReset_Time(std::int32_t nKind, std::int32_t nValidSec, std::string& strText);
    static bool CheckReset_Share(std::int32_t nKind, std::string& strText);
    static bool ChangeEarnings_VIP(std::int32_t nKind, std::int32_t nIndex, const CallbackEarnings& callback);
    static std::string GetLeftTime(std::int64_t lEndTime);
    // The server argument has no effect.
    static bool ReqResetUpdate(std::int32_t nBuilding, bool bMoney, std::int32_t nTaskCounter, bool bServer);
};
