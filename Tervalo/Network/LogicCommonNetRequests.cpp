// The shared requests of the server's small values, the hunts and traps,
// the box shops and the account: quest values (51), the counter reset and
// treasure reward (58, 59), the rename (81), box shops (89), collecting,
// hunting and traps (90 to 93, 134, 135, 217), the monster refresh (123)
// and the deletion of the account or the role (185, 332).

#include "Tervalo/Messages/Msg_C_S_ReqAddTrap.h"
#include "Tervalo/Messages/Msg_C_S_ReqCreateBoxShop.h"
#include "Tervalo/Messages/Msg_C_S_ReqDelTrap.h"
#include "Tervalo/Messages/Msg_C_S_ReqGetHunt.h"
#include "Tervalo/Messages/Msg_C_S_ReqReName.h"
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
#include "Tervalo/Network/LogicCommonNetWorldSupport.h"
#include "Utilites/Logging/DebugCustom.h"

using namespace worldnet;

void LogicCommonNet::ReqSetQuest(std::int16_t eType, std::int32_t nTaskID, std::int64_t lValue) {
    auto msg = NewRequest<Msg_C_S_SetQuest>();
    if (!msg) return;
    msg->stType = eType;
    msg->nTaskID = nTaskID;
    msg->lValue = lValue;
    Send(std::move(msg));
}

void LogicCommonNet::ReqResetTaskCount(std::int32_t nTaskID) {
    auto msg = NewRequest<Msg_C_S_ResetTaskCount>();
    if (!msg) return;
    msg->nTaskID = nTaskID;
    Send(std::move(msg));
}

void LogicCommonNet::ReqTreasureReward(std::int32_t nPairID) {
    auto msg = NewRequest<Msg_C_S_TreasureReward>();
    if (!msg) return;
    msg->nPairID = nPairID;
    Send(std::move(msg));
}

void LogicCommonNet::ReqReName(const std::string& strName) {
    const std::shared_ptr<CMainRole> role = Role();
    if (!role || !role->Name().empty() || strName.empty()) return;
    auto msg = NewRequest<Msg_C_S_ReqReName>();
    if (!msg) return;
    msg->strName = strName;
    Send(std::move(msg));
}

void LogicCommonNet::ReqCreateBoxShop(std::int32_t nNpcID) {
    auto msg = NewRequest<Msg_C_S_ReqCreateBoxShop>();
    if (!msg) return;
    msg->nNpcID = nNpcID;
    Send(std::move(msg));
}

void LogicCommonNet::ReqAddCollect(const std::vector<std::int32_t>& lstCollectID) {
    if (lstCollectID.empty()) return;
    auto msg = NewRequest<Msg_C_S_ReqSetCollect>();
    if (!msg) return;
    msg->nWorkType = 0;
    msg->lstCollectID = lstCollectID;
    Send(std::move(msg));
}

void LogicCommonNet::ReqAddHunt(const std::vector<std::int32_t>& lstHuntID) {
    if (lstHuntID.empty()) return;
    auto msg = NewRequest<Msg_C_S_ReqSetHunt>();
    if (!msg) return;
    msg->nWorkType = 0;
    msg->lstHuntID = lstHuntID;
    Send(std::move(msg));
}

void LogicCommonNet::ReqAddTrap(std::int64_t lOnlyID, const stage::Vector2& pos, std::int32_t nStationID,
                                std::int32_t nItemID) {
    auto msg = NewRequest<Msg_C_S_ReqAddTrap>();
    if (!msg) return;
    msg->lOnlyID = lOnlyID;
    msg->fPosX = pos.x;
    msg->fPosY = pos.y;
    msg->nStationID = nStationID;
    msg->nItemID = nItemID;
    Send(std::move(msg));
}

void LogicCommonNet::ReqDelTrap(const std::vector<std::int64_t>& lstTrapID) {
    if (lstTrapID.empty()) return;
    auto msg = NewRequest<Msg_C_S_ReqDelTrap>();
    if (!msg) return;
    msg->lstTrapID = lstTrapID;
    Send(std::move(msg));
}

void LogicCommonNet::ReqUpdateMonster(const std::vector<std::int64_t>& lstMonsterID) {
    if (lstMonsterID.empty()) return;
    auto msg = NewRequest<Msg_C_S_ReqUpdateMonster>();
    if (!msg) return;
    msg->lstMonsterID = lstMonsterID;
    Send(std::move(msg));
}

void LogicCommonNet::ReqTrapHunt(std::int32_t nHuntID, std::int64_t lTrapID, bool bTrap) {
    auto msg = NewRequest<Msg_C_S_ReqTrapHunt>();
    if (!msg) return;
    msg->nHuntID = nHuntID;
    msg->bTrapHunt = bTrap;
    msg->lTrapID = lTrapID;
    Send(std::move(msg));
}

void LogicCommonNet::ReqGetHunt(std::int32_t nHuntID) {
    auto msg = NewRequest<Msg_C_S_ReqGetHunt>();
    if (!msg) return;
    msg->nHuntID = nHuntID;
    Send(std::move(msg));
}

void LogicCommonNet::ReqUpdateHuntPos(std::int32_t nHuntID, std::int32_t nUpdateType) {
    auto msg = NewRequest<Msg_C_S_ReqUpdateHuntPos>();
    if (!msg) return;
    msg->nHuntID = nHuntID;
    msg->nUpdateType = nUpdateType;
    Send(std::move(msg));
}

// The confirmation texts are the player's: they go into the request only,
// never into a log line.
void LogicCommonNet::ReqDeleteAccount(const std::string& strConfirm) {
    if (strConfirm.empty()) return;
    auto msg = NewRequest<Msg_C_S_Req_Delete_Account>();
    if (!msg) return;
    msg->szConfirmDelKey = strConfirm;
    Send(std::move(msg));
    DebugCustom::Log("SendMessage Success. [Msg_C_S_Req_Delete_Account]");
}

void LogicCommonNet::ReqDeleteRole(const std::string& strConfirm) {
    if (strConfirm.empty()) return;
    auto msg = NewRequest<Msg_C_S_Req_Delete_Role>();
    if (!msg) return;
    msg->szConfirmDelKey = strConfirm;
    Send(std::move(msg));
}
