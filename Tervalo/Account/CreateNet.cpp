/*
 * Sends the role-creation request and acts on its reply. ReqCreate fills one message and queues
 * it. The answer arrives by the route that Install registers, passes through ProcessMsg to
 * OnMsgAckCreate, and ends either in CreateLogic with the new role's values or in a tip that names
 * the refusal.
 */
#include "Tervalo/Account/CreateNet.h"

#include "Tervalo/Account/CreateLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqCreate.h"
#include "Tervalo/Messages/Msg_S_C_Ack_Create.h"
#include "Tervalo/Messages/Routes/CreateNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {
// The refusals' tips by result; any other result is a data error.
int RefusalText(std::int32_t nResult) {
    switch (nResult) {
        case 25: return 342;
        case 26: return 320;
        case 27: return 341;
        case 28: return 323;
        default: return 282;
    }
}
}  // namespace

void CreateNet::Install() { CreateNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

void CreateNet::ReqCreate(const std::string& strName, std::int32_t nSex, std::int32_t nGeniusID) {
    if (strName.empty()) return;
    std::unique_ptr<Msg_C_S_ReqCreate> msg = NetworkUtility::CreateMsg<Msg_C_S_ReqCreate>(Msg_C_S_ReqCreate::kMsgType);
    // Without a message object nothing is queued, and the caller is not told.
    if (!msg) return;
    msg->strName = strName;
    msg->nSex = nSex;
    msg->nGeniusID = nGeniusID;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

// True is returned for a refusal as well: the return value does not carry the result of the
// creation.
bool CreateNet::ProcessMsg(Msg_S_C_Ack_Create& msg) {
    OnMsgAckCreate(msg);
    return true;
}

void CreateNet::OnMsgAckCreate(const Msg_S_C_Ack_Create& msg) {
    if (msg.nResult == 0) {
        // The reply may find no creation screen; the UI update below is still requested.
        if (CreateLogic* create = CreateLogic::GetInstance()) create->AckCreate(msg.strName.Value(), msg.nSex, msg.nGeniusID);
        UIUpdate::Instance().NeedUpdateUI(true);
    } else {
        // Result 27, for example, looks up text 341. An empty table text shows no tip.
        const std::string text = LogicCommon::TableString(RefusalText(msg.nResult));
        MessageTipsLogic* tips = MessageTipsLogic::GetInstance();
        if (!text.empty() && tips != nullptr) tips->ShowTips(text);
    }
    // Both branches reach this, so a refusal releases the lock just as a success does.
    LogicCommonNet::IsLock(false);
}
