#pragma once
// The daily-reset and cool-down checks of the screens' one-second timers,
// their countdown texts, the earning days and the refresh payment, on the
// main role's time stamps, money and silver. Each gives false and "" without
// the main role or before the server time is known. Also the engine's time
// scale that follows the role's fight speed.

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

    // The role's fight speed in tenths as the engine's scale (at most 5, 1
    // for 0 or less); 1 without a role (RoleLogicCommonTimeScale.cpp).
    static float GetTimeScale(bool bAddBuff);
    // The engine's time scale, set only when it differs: 1 when not
    // allowed, else the test speed when its switch is on, else the role's.
    static void CheckTimeScale(bool bCanOpen);
};
