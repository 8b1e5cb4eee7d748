// Reply 1226: the map points whose monsters the server refreshed.

#include <limits>
#include <string>

#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/MonsterRefreshNet.h"
#include "Tervalo/Messages/Msg_S_C_AckUpdateMonster.h"
#include "Tervalo/Messages/Routes/MonsterRefreshNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Utilites/Logging/DebugCustom.h"

// Start-up enters the one shared instance in the router's handler table; a reply then runs through
// its list in order, handing the usable ids to the monster manager.
MonsterRefreshNet& MonsterRefreshNet::Instance() {
    static MonsterRefreshNet instance;
    return instance;
}

void MonsterRefreshNet::InstallReplies() {
    MonsterRefreshNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance());
}

bool MonsterRefreshNet::OnMsgAckUpdateMonster(Msg_S_C_AckUpdateMonster& msg) {
    if (msg.nResult != 0) return true;
    for (const std::int64_t lID : msg.lstMonsterID) {
        // Checked before the narrowing cast below: 4294967297 would otherwise wrap to 1 and
        // refresh another point.
        if (lID < 1 || lID > std::numeric_limits<std::int32_t>::max()) {
            DebugCustom::LogError("LogicCommonNet.OnMsgAckUpdateMonster: map point " + std::to_string(lID) +
                                  " is out of range; skipped");
            continue;
        }
        GameMonsterMgr::GetInstance().AckUpdateMonster(static_cast<std::int32_t>(lID));
    }
    // Also true after a refused result or skipped ids, so it doesn't tell whether anything was
    // refreshed.
    return true;
}
