// The shared requests of the server's small values, the hunts and traps,
// the box shops and the account: quest values (51), the counter reset and
// treasure reward (58, 59), box shops (89), collecting, hunting and traps
// (90 to 93, 134, 135, 217), the monster refresh (123), the position log
// (205) and the deletion of the account or the role (185, 332). The rename
// (81) asks the main role: World/LogicCommonNetRoleReplies.cpp.

#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/Messages/Msg_C_S_ReqAddTrap.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeMainRolePos.h"
#include "Tervalo/Messages/Msg_C_S_ReqCreateBoxShop.h"
#include "Tervalo/Messages/Msg_C_S_ReqDelTrap.h"
#include "Tervalo/Messages/Msg_C_S_ReqGetHunt.h"
#include "Tervalo/Messages/Msg_C_S_ReqSetCollect.h"
#include "Tervalo/Messages/Msg_C_S_ReqSetHunt.h"
#include "Tervalo/Messages/Msg_C_S_ReqTrapHunt.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateHuntPos.h"
#include "Tervalo/Messages/Msg_C_S_ReqUpdateMonster.h"
#include "Tervalo/Messages/Msg_C_S_Req_Delete_Account.h"
#include "Tervalo/Messages/Msg_C_S_Req_Delete_Role.h"
#include "Tervalo/Messages/Msg_C_S_ResetTaskCount.h"
#include "Tervalo/Messages/Msg_C_S_SetQuest.h"
#include "Tervalo/Messages/Msg_C_S_TreasureReward.h"
#include "Tervalo/Network/NetRequest.h"
#include "Utilites/Logging/DebugCustom.h"

using namespace worldnet;

namespace {

// A new request of the class, filled and queued; false when none was made.
template <class M, class Fill>
bool Queue(Fill fill) {
    auto msg = NewRequest<M>();
    if (!msg) return false;
    fill(*msg);
    Send(std::move(msg));
    return true;
}

}  // namespace

void LogicCommonNet::ReqSetQuest(std::int16_t eType, std::int32_t nTaskID, std::int64_t lValue) {
    Queue<Msg_C_S_SetQuest>([&](Msg_C_S_SetQuest& msg) {
        msg.stType = eType;
        msg.nTaskID = nTaskID;
        msg.lValue = lValue;
    });
}

void LogicCommonNet::ReqResetTaskCount(std::int32_t nTaskID) {
    Queue<Msg_C_S_ResetTaskCount>([&](Msg_C_S_ResetTaskCount& msg) {
        msg.nTaskID = nTaskID;
    });
}

void LogicCommonNet::ReqTreasureReward(std::int32_t nPairID) {
    Queue<Msg_C_S_TreasureReward>([&](Msg_C_S_TreasureReward& msg) {
        msg.nPairID = nPairID;
    });
}

void LogicCommonNet::ReqCreateBoxShop(std::int32_t nNpcID) {
    Queue<Msg_C_S_ReqCreateBoxShop>([&](Msg_C_S_ReqCreateBoxShop& msg) {
        msg.nNpcID = nNpcID;
    });
}

void LogicCommonNet::ReqAddCollect(const std::vector<std::int32_t>& lstCollectID) {
    if (lstCollectID.empty()) return;
    Queue<Msg_C_S_ReqSetCollect>([&](Msg_C_S_ReqSetCollect& msg) {
        msg.nWorkType = 0;
        msg.lstCollectID = lstCollectID;
    });
}

void LogicCommonNet::ReqAddHunt(const std::vector<std::int32_t>& lstHuntID) {
    if (lstHuntID.empty()) return;
    Queue<Msg_C_S_ReqSetHunt>([&](Msg_C_S_ReqSetHunt& msg) {
        msg.nWorkType = 0;
        msg.lstHuntID = lstHuntID;
    });
}

void LogicCommonNet::ReqAddTrap(std::int64_t lOnlyID, const stage::Vector2& pos, std::int32_t nStationID,
                                std::int32_t nItemID) {
    Queue<Msg_C_S_ReqAddTrap>([&](Msg_C_S_ReqAddTrap& msg) {
        msg.lOnlyID = lOnlyID;
        msg.fPosX = pos.x;
        msg.fPosY = pos.y;
        msg.nStationID = nStationID;
        msg.nItemID = nItemID;
    });
}

void LogicCommonNet::ReqDelTrap(const std::vector<std::int64_t>& lstTrapID) {
    if (lstTrapID.empty()) return;
    Queue<Msg_C_S_ReqDelTrap>([&](Msg_C_S_ReqDelTrap& msg) {
        msg.lstTrapID = lstTrapID;
    });
}

void LogicCommonNet::ReqUpdateMonster(const std::vector<std::int64_t>& lstMonsterID) {
    if (lstMonsterID.empty()) return;
    Queue<Msg_C_S_ReqUpdateMonster>([&](Msg_C_S_ReqUpdateMonster& msg) {
        msg.lstMonsterID = lstMonsterID;
    });
}

void LogicCommonNet::ReqTrapHunt(std::int32_t nHuntID, std::int64_t lTrapID, bool bTrap) {
    Queue<Msg_C_S_ReqTrapHunt>([&](Msg_C_S_ReqTrapHunt& msg) {
        msg.nHuntID = nHuntID;
        msg.bTrapHunt = bTrap;
        msg.lTrapID = lTrapID;
    });
}

void LogicCommonNet::ReqGetHunt(std::int32_t nHuntID) {
    Queue<Msg_C_S_ReqGetHunt>([&](Msg_C_S_ReqGetHunt& msg) {
        msg.nHuntID = nHuntID;
    });
}

void LogicCommonNet::ReqUpdateHuntPos(std::int32_t nHuntID, std::int32_t nUpdateType) {
    Queue<Msg_C_S_ReqUpdateHuntPos>([&](Msg_C_S_ReqUpdateHuntPos& msg) {
        msg.nHuntID = nHuntID;
        msg.nUpdateType = nUpdateType;
    });
}

// The confirmation texts are the player's: they go into the request only,
// never into a log line.
void LogicCommonNet::ReqDeleteAccount(const std::string& strConfirm) {
    if (strConfirm.empty()) return;
    const bool bQueued = Queue<Msg_C_S_Req_Delete_Account>([&](Msg_C_S_Req_Delete_Account& msg) {
        msg.szConfirmDelKey = strConfirm;
    });
    if (bQueued) DebugCustom::Log("SendMessage Success. [Msg_C_S_Req_Delete_Account]");
}

void LogicCommonNet::ReqDeleteRole(const std::string& strConfirm) {
    if (strConfirm.empty()) return;
    Queue<Msg_C_S_Req_Delete_Role>([&](Msg_C_S_Req_Delete_Role& msg) {
        msg.szConfirmDelKey = strConfirm;
    });
}

// The switch is the main role's field while the role lives (it holds the
// switches), so without a role no log goes out whatever the store keeps.
void LogicCommonNet::ReqChangeMainRolePos(const std::string& strInfo, const stage::Vector3& pos) {
    if (!HasMainRole() || !ServerSwitches::GetInstance().Get(ServerSwitches::Flag::IsOpenRolePosLog)) return;
    Queue<Msg_C_S_ReqChangeMainRolePos>([&](Msg_C_S_ReqChangeMainRolePos& msg) {
        msg.strInfo = strInfo;
        msg.fPosX = pos.x;
        msg.fPosY = pos.y;
    });
}
