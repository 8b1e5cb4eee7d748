// The fight verification's side of the messages after a map fight: the
// replay's result (133), the fight logs (235, 328) and the answers that feed
// the verification and replay managers.

#include <algorithm>
#include <memory>
#include <vector>

#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightResult.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersify1.h"
#include "Tervalo/Messages/Msg_C_S_ReqFightVersifyEx1.h"
#include "Tervalo/Messages/Msg_S_C_Ack_FightVerify.h"
#include "Tervalo/Messages/Msg_S_C_Ack_FightVerify1.h"
#include "Tervalo/Messages/Msg_S_C_FightMonsterID.h"
#include "Tervalo/Messages/Msg_S_C_FightMonsterID_Single.h"
#include "Tervalo/Messages/Msg_S_C_Send_ServerFightResult.h"
#include "Tervalo/ServerFight/DoneBattleNet.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/LogicCommonNetTips.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/Records/SServerFightData_v2.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// 1403's code that shows no tip (it still counts as a failure).
constexpr std::int32_t kQuietFailure = 8;

}  // namespace

bool DoneBattleNet::ReqServerFightResult(bool bDoneSucc) {
    const ServerFightMgr& replay = ServerFightMgr::Instance();
    if (replay.GetKey() < 1) return false;
    const bool bWait = replay.IsWin() && bDoneSucc;
    if (bWait) LogicCommonNet::IsLock(true);
    auto msg = worldnet::NewRequest<Msg_C_S_ReqFightResult>();
    if (!msg) return bWait;
    msg->lKey = replay.GetKey();
    msg->nElementPointID = 0;
    msg->bWin = bDoneSucc;
    worldnet::Send(std::move(msg));
    return bWait;
}

void DoneBattleNet::ReqFightVerify() {
    FightVerifyMgr& verify = FightVerifyMgr::Instance();
    auto msg = worldnet::NewRequest<Msg_C_S_ReqFightVersifyEx1>();
    if (!msg) return;
    msg->sData.SetDataEx(verify.GetFightData());
    msg->nFightRealTime = verify.GetFightRealTime();
    msg->nFightTime = verify.GetFightTimeEx();
    worldnet::Send(std::move(msg));
}

void DoneBattleNet::ReqFightVerify_v2(bool bCall) {
    ServerFightMgrEx& fight = ServerFightMgrEx::Instance();
    if (!bCall && !fight.CanSendWin()) return;
    auto msg = worldnet::NewRequest<Msg_C_S_ReqFightVersify1>();
    if (!msg) return;
    fight.FillFightVerifyRequest(*msg);
    worldnet::Send(std::move(msg));
}

// ---- the verification's answers

bool DoneBattleNet::ProcessMsg(Msg_S_C_Ack_FightVerify& msg) {
    if (ServerFightMgrEx::Instance().GetFightServerVer() > 1) return true;
    if (msg.nResult != 0) worldnet::Tip(eEnumType_DataError_ReLogin);
    FightVerifyMgr::Instance().AckServerVersify(msg.nResult == 0, msg.bShowTip, msg.bKill);
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_Ack_FightVerify1& msg) {
    if (msg.nResult != 0 && msg.nResult != kQuietFailure) worldnet::Tip(eEnumType_DataError_ReLogin);
    FightVerifyMgr::Instance().AckServerVersify(msg.nResult == 0, msg.bShowTip, msg.bKill);
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_FightMonsterID& msg) {
    FightVerifyMgr::Instance().AckServerFightMonster(msg.dicMonsterID);
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_FightMonsterID_Single& msg) {
    if (msg.sMonsterID.has_value()) FightVerifyMgr::Instance().AckServerFightMonster_Single(*msg.sMonsterID);
    return true;
}

bool DoneBattleNet::ProcessMsg(Msg_S_C_Send_ServerFightResult& msg) {
    ServerFightMgrEx& fight = ServerFightMgrEx::Instance();
    // The list is the message's 100 entries, zeros after the values sent;
    // the list ends at the first -1. Whether the server may send a short list
    // without -1 is not known: such a list is played with its zeros, and said.
    if (msg.strJ1.has_value() && msg.strJ1->size() < msg.vFightRandMod.size() &&
        std::find(msg.strJ1->begin(), msg.strJ1->end(), FightRandList::kEnd) == msg.strJ1->end()) {
        DebugCustom::LogError(stage::Format("AckServerFightResult_v2, {0} numbers without an end mark, zeros follow",
                                            static_cast<std::int32_t>(msg.strJ1->size())));
    }
    fight.InitFightRandMod(std::vector<std::int32_t>(msg.vFightRandMod.begin(), msg.vFightRandMod.end()));
    if (msg.sData.has_value()) fight.SetServerFightData_v2(std::make_shared<SServerFightData_v2>(*msg.sData));
    return true;
}
