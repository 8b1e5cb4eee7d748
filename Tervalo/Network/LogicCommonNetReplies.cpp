// The shared replies of the server's small values and rewards: the server's
// texts (1089), the rename's result text, collecting, hunting and traps
// (1185, 1186, 1196) and the data error (1301). The replies that change the
// main role's records (the rename 1155, box shops 1184, the hunts 1238,
// 1239, 1328 and the advert days' end 1274) are
// World/LogicCommonNetRoleReplies.cpp, the monster refreshes (1226)
// Creatures/LogicCommonNetMonsters.cpp, the advert days' reward (1273)
// World/LogicCommonNetAdsDays.cpp.

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_S_C_AckTrap.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SetCollect.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SetHunt.h"
#include "Tervalo/Messages/Msg_S_C_Tips.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/LogicCommonNetTips.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

using namespace worldnet;

namespace {

// Rename result code -> text; any other code is the data error.
struct ReNameText {
    std::int32_t nResult;
    int nText;
};
constexpr ReNameText kReNameTexts[] = {
    {13, eEnumType_NoLevel},    {25, eEnumType_NotReName5}, {26, eEnumType_NotReName},
    {27, eEnumType_NotReName4}, {28, eEnumType_NotReName3},
};

}  // namespace

int LogicCommonNet::ReNameResultText(std::int32_t nResult) {
    for (const ReNameText& row : kReNameTexts)
        if (row.nResult == nResult) return row.nText;
    return eEnumType_DataError_ReLogin;
}

void LogicCommonNet::ServerWorkError() {
    const std::string text = LogicCommon::TableString(eEnumType_DataError_ReLogin);
    MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm), text, false);
    ShowTip(text);
}

bool LogicCommonNet::OnMsgTips(Msg_S_C_Tips& msg) {
    // The text is the server's display text: shown as it stands, never
    // formatted and never logged.
    DebugCustom::Log(std::string("LogicCommonNet.OnMsgTips: a server text as ") + (msg.bTips ? "tip" : "box") +
                     (msg.bNotClose ? ", the game stops" : ""));
    const std::string text = msg.strText.Value();
    if (msg.bTips) ShowTip(text);
    else MessageBoxLogic::ShowConfirm(LogicCommon::TableString(eEnumType_WarmAlarm), text, msg.bNotClose);
    if (msg.bNotClose) {
        // The login's connection (LoginNet.CloseNetwork).
        NetworkUtility::Close(0);
        LogicCommon::m_bNotGame = true;
        MsgMgr::GetInstance().SetCanSendMsg(false);
    }
    return true;
}

bool LogicCommonNet::OnMsgAckSetCollect(Msg_S_C_Ack_SetCollect& /*msg*/) { return true; }

bool LogicCommonNet::OnMsgAckSetHunt(Msg_S_C_Ack_SetHunt& /*msg*/) { return true; }

bool LogicCommonNet::OnMsgAckTrap(Msg_S_C_AckTrap* msg) {
    if (msg == nullptr) return false;
    IsLock(false);
    return true;
}

bool LogicCommonNet::OnMsgAckDataError() {
    GameError(false);
    return true;
}

