/*
 * Sends redeem codes and announces the answers. The length of a code picks one of two requests,
 * both put into the MsgMgr queue. An accepted card goes through ExchData's queue of boxes, whereas
 * refusals and activation results open a confirm box directly. The texts come from the string
 * table, and for a refusal an empty row means that no box is shown.
 */
#include "Tervalo/Shops/ExchNet.h"

#include <memory>
#include <utility>

#include "Stage/runtime/TextFormat.h"
#include "Stage/runtime/Utf8.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MsgAckCardItem.h"
#include "Tervalo/Messages/Msg_C_S_ActiveRewardInfo.h"
#include "Tervalo/Messages/Msg_C_S_ReqUsePropsCard1.h"
#include "Tervalo/Messages/Msg_S_C_AckUsePropsCard.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ActiveRewardInfo.h"
#include "Tervalo/Messages/Routes/ExchNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Shops/ExchData.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

constexpr int kCardSystemError = 99;
// Codes of this many UTF-16 units or more are the long cards of request 8.
constexpr std::size_t kLongCodeUnits = 20;

std::unique_ptr<ExchNet>& ExchNetHolder() {
    static std::unique_ptr<ExchNet> holder;
    return holder;
}

std::shared_ptr<CMainRole> CardRole() { return GamePlayerMgr::GetInstance().GetMaster(); }

// Works outside ExchData's queue. If this box replaces an open queue box, the ticket check there
// puts that entry back. Without a message box the text is not shown at all.
void ShowCardBox(const std::string& strTitle, const std::string& strText) {
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box != nullptr) box->Show(strTitle, strText, nullptr, eTypeConfirm, false, false);
}

// The refusal text of a card type: 1 to 7 are rows 92 to 98, 99 its own row.
int CardErrorRow(std::int32_t ePCardType) {
    // The types and rows run in step, so the first row serves as the base: type 3 gives 92 + 3 - 1
    // = 94. The rows must stay consecutive for this to hold.
    if (ePCardType >= 1 && ePCardType <= 7) return eEnumType_EPCARDTYPE_AccoutError + ePCardType - 1;
    if (ePCardType == kCardSystemError) return eEnumType_EPCARDTYPE_PCardSystemError;
    // Zero stands for "no text", and the caller then shows nothing.
    return 0;
}

}  // namespace

ExchNet& ExchNet::Instance() {
    auto& holder = ExchNetHolder();
    if (!holder) {
        holder = std::make_unique<ExchNet>();
        ResetRegistry::Register(&ExchNet::ResetInstance);
    }
    return *holder;
}

void ExchNet::ResetInstance() {
    // The router's handlers were registered with a reference to this object, so they are removed
    // before it is destroyed.
    ExchNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    ExchNetHolder().reset();
}

void ExchNet::Install() { ExchNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

// Drops an empty code, or one with a percent sign, without telling the player. A code of 19 units
// goes out as Msg_C_S_ActiveRewardInfo, one of 20 as Msg_C_S_ReqUsePropsCard1.
void ExchNet::ReqCardMsg(const std::string& strInfo) {
    if (strInfo.empty() || strInfo.find('%') != std::string::npos) return;
    // Counts UTF-16 units, not bytes: ten Chinese characters usually take 30 bytes in UTF-8 but
    // count as 10, and so remain a short code.
    if (stage::Utf16Length(strInfo) < kLongCodeUnits) {
        auto msg = NetworkUtility::CreateMsg<Msg_C_S_ActiveRewardInfo>(Msg_C_S_ActiveRewardInfo::kMsgType);
        if (!msg) return;
        msg->m_strReqInfo = strInfo;
        MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
        return;
    }
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqUsePropsCard1>(Msg_C_S_ReqUsePropsCard1::kMsgType);
    if (!msg) return;
    const std::shared_ptr<CMainRole> role = CardRole();
    msg->m_szItemCard = strInfo;
    // Without a role the request still goes out, with 0 as the id.
    msg->m_lOnlyID = role ? role->OnlyID() : 0;
    msg->m_lOnlyID1 = 0;
    MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
}

bool ExchNet::ProcessMsg(MsgAckCardItem& msg) { return OnMsgAckCDCode(msg); }
bool ExchNet::ProcessMsg(Msg_S_C_AckUsePropsCard& msg) { return OnMsgAckCDCodeError(msg); }
bool ExchNet::ProcessMsg(Msg_S_C_Ack_ActiveRewardInfo& msg) { return OnMsgAckActiveRewardInfo(msg); }

// Reads nothing from the message; its arrival alone means success. Without a role it returns false
// and queues nothing.
bool ExchNet::OnMsgAckCDCode(const MsgAckCardItem& /*msg*/) {
    if (!CardRole()) return false;
    const std::string title = LogicCommon::TableString(eEnumType_EPCARDTYPE_Success);
    ExchData& queue = ExchData::Instance();
    // The success text serves as both title and info, and the empty price selects the shorter card
    // text. The entry must be queued before the start below, which would otherwise find an empty
    // list.
    queue.AddWaitInfo(title, title, "", true);
    // In play the queue starts now; if an earlier queue box is still open, this call does nothing
    // and the entry follows once that box is answered. Outside play the flag lets ExchData::Update
    // start the queue later.
    if (GameState::GetInstance().GetGameState() == GameState::eGame) {
        queue.ShowWaitInfo(false);
    } else {
        queue.m_bNeedShowCard = true;
    }
    return true;
}

// A type without a row, or a row without text, shows no box, yet the result is true in each case.
bool ExchNet::OnMsgAckCDCodeError(const Msg_S_C_AckUsePropsCard& msg) {
    const int row = CardErrorRow(msg.ePCardType);
    if (row == 0) return true;
    const std::string text = LogicCommon::TableString(row);
    if (!text.empty()) ShowCardBox(LogicCommon::TableString(eEnumType_WarmAlarm), text);
    return true;
}

// Result 0 shows the reward text formatted into a table row. Results 1 and 2 share the card error,
// 5 means a used card, and any other code, such as 3, keeps the data error row set as the default.
// Without a role nothing is shown and the result is false.
bool ExchNet::OnMsgAckActiveRewardInfo(const Msg_S_C_Ack_ActiveRewardInfo& msg) {
    if (!CardRole()) return false;
    if (msg.nResult == 0) {
        std::string text;
        const std::string format = LogicCommon::TableString(eEnumType_ExperirnceRewardInfo);
        // A table text that is no valid format is shown as it stands.
        if (!stage::TryFormat(text, format, msg.szText)) text = format;
        ShowCardBox(LogicCommon::TableString(eEnumType_EPCARDTYPE_Success), text);
        return true;
    }
    int row = eEnumType_DataError_ReLogin;
    if (msg.nResult == 1 || msg.nResult == 2) {
        row = eEnumType_EPCARDTYPE_PCardError;
    } else if (msg.nResult == 5) {
        row = eEnumType_EPCARDTYPE_PCardHaveUsed;
    }
    const std::string text = LogicCommon::TableString(row);
    if (!text.empty()) ShowCardBox(LogicCommon::TableString(eEnumType_WarmAlarm), text);
    return true;
}
