/*
 * Sends the codex claim request and applies the two codex replies to the main role's record. A
 * reply handler updates the role first, then raises TuJianData's refresh flag when the codex
 * screen is shown, and releases the shared request lock last. Nothing is drawn from here: the
 * screen picks the flag up in its own update.
 */
#include "Tervalo/Items/TuJianNet.h"

#include <string>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Items/TuJianData.h"
#include "Tervalo/Items/TuJianLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqTuJian.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AddTuJian.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TuJian.h"
#include "Tervalo/Messages/Routes/TuJianNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

// The two claim results that bring a tip; any other nResult passes without one.
constexpr std::int32_t kResultBagFull = 16;
constexpr std::int32_t kResultNeedMore = 4;

// A kind a record may have; a reply naming another is logged and dropped.
bool KnownKind(std::int32_t nType, const char* reply) {
    if (nType >= 1 && nType <= 7) return true;
    DebugCustom::LogError(std::string(reply) + ": codex kind " + std::to_string(nType) +
                          " is not 1 to 7; no record is changed");
    return false;
}

// The codex screen redraws on its next update while it is shown.
void RefreshShownScreen() {
    TuJianLogic* screen = TuJianLogic::GetInstance();
    // A hidden screen must not get the flag: TuJianLogic opens itself when it finds the flag set
    // while hidden, so a reply would pop the codex up.
    if (screen != nullptr && screen->IsShow()) TuJianData::GetInstance().IsNeedRefresh(true);
}

}  // namespace

TuJianNet& TuJianNet::Instance() {
    static TuJianNet instance;
    return instance;
}

void TuJianNet::Install() { TuJianNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

void TuJianNet::Uninstall() { TuJianNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers()); }

void TuJianNet::ReqTuJian(std::int32_t nTuJianType, std::int32_t nTujianRewardID) {
    std::unique_ptr<Msg_C_S_ReqTuJian> msg = NetworkUtility::CreateMsg<Msg_C_S_ReqTuJian>(Msg_C_S_ReqTuJian::kMsgType);
    if (!msg) return;
    msg->nTuJianType = nTuJianType;
    msg->nTujianRewardID = nTujianRewardID;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

bool TuJianNet::ProcessMsg(Msg_S_C_Ack_TuJian& msg) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The count is stored whatever nResult says, so a refused claim updates it too: nResult 4 with
    // nType 2 and nCurDoneCnt 3 sets kind 2 to 3, then shows the tip with nNeedCnt.
    if (role && KnownKind(msg.nType, "AckTuJian")) role->SetTuJianDoneCnt(msg.nType, msg.nCurDoneCnt);
    if (msg.nResult == kResultBagFull) {
        LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_PackIsFull));
    } else if (msg.nResult == kResultNeedMore) {
        LogicCommon::ShowTips(TableText::Format(
            eEnumType_NeedTuJianActiveCnt, LogicCommon::TableString(eEnumType_NeedTuJianActiveCnt), msg.nNeedCnt));
    }
    RefreshShownScreen();
    // Stands outside every check, so a reply with an unknown kind or without a main role still
    // frees the lock.
    LogicCommonNet::IsLock(false);
    return true;
}

bool TuJianNet::ProcessMsg(Msg_S_C_Ack_AddTuJian& msg) {
    // Unlike the claim reply, a non-zero result here changes no record and asks for no redraw.
    if (msg.nResult == 0 && KnownKind(msg.nType, "AckAddTuJian")) {
        if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
            role->AddTuJian(msg.nType, msg.nItemID);
            role->SetTuJianDoneCnt(msg.nType, msg.nCurDoneCnt);
            RefreshShownScreen();
        }
    }
    LogicCommonNet::IsLock(false);
    return true;
}
