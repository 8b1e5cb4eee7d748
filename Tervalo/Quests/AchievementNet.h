#pragma once
// The achievement claim: request 38 takes the shared request lock and is
// dropped while it is held; reply 1038 marks the screens for refresh on
// success, shows the refusal's tip otherwise, and releases the lock on
// every path. Main thread only.

#include <cstdint>

#include "TervaloUtil/Tables/eString_EnumType.h"

class MSG_S_C_AckDoneAchieve;

class AchievementNet {
public:
    static AchievementNet& Instance();

    static bool ReqDoneAchievement(std::int32_t nAchiID);
    bool ProcessMsg(MSG_S_C_AckDoneAchieve& msg);
    void AckDoneAchievement(const MSG_S_C_AckDoneAchieve* msg);
    // The tip text of a refusal.
    static int ResultText(std::int32_t nResult);

    // Enters the reply in the routing table (start-up), and takes it out.
    static void Install();
    static void Uninstall();
};
