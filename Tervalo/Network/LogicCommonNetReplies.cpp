// The shared replies of the server's small values and rewards: the server's
// texts (1089), the rename (1155), box shops (1184), collecting, hunting and
// traps (1185, 1186, 1196, 1238, 1239, 1328), the advert days' end (1274)
// and the data error (1301). The monster refreshes (1226) are
// Creatures/LogicCommonNetMonsters.cpp, the advert days' reward (1273)
// World/LogicCommonNetAdsDays.cpp.

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_S_C_AckAdsDaysEndTime.h"
#include "Tervalo/Messages/Msg_S_C_AckGetHunt.h"
#include "Tervalo/Messages/Msg_S_C_AckTrap.h"
#include "Tervalo/Messages/Msg_S_C_AckTrapHunt.h"
#include "Tervalo/Messages/Msg_S_C_AckUpdateHuntPos.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CreateBoxShop.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ReName.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SetCollect.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SetHunt.h"
#include "Tervalo/Messages/Msg_S_C_Tips.h"
#include "Tervalo/Network/LogicCommonNetTips.h"
#include "Tervalo/Network/LogicCommonNetWorldSupport.h"
#include "Tervalo/PlayerData/CNpcShopDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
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

void Dirty() { UIUpdate::Instance().NeedUpdateUI(true); }

MasterDataInfo* Master() {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetCharInfo().m_masterinfo : nullptr;
}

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

bool LogicCommonNet::OnMsgAckName(Msg_S_C_Ack_ReName& msg) {
    IsLock(false);
    if (msg.nResult == 0) {
        if (const std::shared_ptr<CMainRole> role = Role()) role->Name(msg.strName.Value());
        Dirty();
        return true;
    }
    const std::string text = LogicCommon::TableString(ReNameResultText(msg.nResult));
    if (!text.empty()) ShowTip(text);
    return true;
}

bool LogicCommonNet::OnMsgAckCreateBoxShop(Msg_S_C_Ack_CreateBoxShop& msg) {
    const std::shared_ptr<CMainRole> role = Role();
    OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
    if (other == nullptr || !msg.sShopData) return false;
    auto record = std::make_shared<CNpcShopDataInfo>();
    record->SetServerData(&*msg.sShopData);
    // The first record of an NPC stays.
    if (!other->HasBoxShop(record->GetNpcID())) other->AddBoxShop(std::move(record));
    return true;
}

bool LogicCommonNet::OnMsgAckSetCollect(Msg_S_C_Ack_SetCollect& /*msg*/) { return true; }

bool LogicCommonNet::OnMsgAckSetHunt(Msg_S_C_Ack_SetHunt& /*msg*/) { return true; }

bool LogicCommonNet::OnMsgAckTrap(Msg_S_C_AckTrap* msg) {
    if (msg == nullptr) return false;
    IsLock(false);
    return true;
}

bool LogicCommonNet::OnMsgAckTrapHunt(Msg_S_C_AckTrapHunt& msg) {
    if (msg.nResult != 0) return true;
    MasterDataInfo* master = Master();
    if (master == nullptr) return false;
    master->SetHuntIsBeTrap(msg.nHuntID, msg.bTrapHunt);
    master->DelTrap(msg.lTrapID);
    return true;
}

bool LogicCommonNet::OnMsgAckGetHunt(Msg_S_C_AckGetHunt& msg) {
    MasterDataInfo* master = Master();
    CHuntMapInfo* found = master ? master->GetHuntMapInfo(msg.nHuntID) : nullptr;
    if (found == nullptr) return false;
    CHuntMapInfo hunt = *found;
    hunt.IsBeHunt(false);
    hunt.SetTime(msg.lTime);
    master->SetHuntMapInfo(hunt);
    CTrapDataInfo& data = master->m_pHuntData;
    const std::int32_t nOldLevel = data.GetLevel();
    data.SetLevel(msg.nTrapLv);
    data.SetExp(msg.nTrapExp);
    if (nOldLevel != msg.nTrapLv) Tip(eEnumType_HuntLevelUpSucc);
    return true;
}

bool LogicCommonNet::OnMsgAckUpdateHuntPos(Msg_S_C_AckUpdateHuntPos* msg) {
    if (msg == nullptr) return false;
    if (msg->sData && msg->sData->nTrapID > 0) {
        if (MasterDataInfo* master = Master())
            master->SetHuntPos(msg->sData->nTrapID, stage::Vector2{msg->sData->fPosX, msg->sData->fPosY});
    }
    IsLock(false);
    return true;
}

bool LogicCommonNet::OnMsgAckAdsDaysEndTime(Msg_S_C_AckAdsDaysEndTime& msg) {
    const std::shared_ptr<CMainRole> role = Role();
    if (!role) return false;
    role->SetAdsDaysEndTime(msg.lEndTime);
    Dirty();
    return true;
}

bool LogicCommonNet::OnMsgAckDataError() {
    GameError(false);
    return true;
}

