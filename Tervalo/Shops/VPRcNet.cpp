/*
 * Builds and queues the payment and reward requests, and turns the replies into message boxes,
 * tips, screen changes and UI refreshes. Install binds the single object to the router; from then
 * on each ProcessMsg overload handles its message in place or passes it to a worker such as AckRc.
 * The receipt senders hide the waiting panel whether or not a request went out, and AckRc hides it
 * again. The first-charge request depends on a shared lock that its reply handler releases.
 */
#include "Tervalo/Shops/VPRcNet.h"

#include <memory>
#include <utility>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/runtime/Utf8.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MsgC_PM_ComCoreB.h"
#include "Tervalo/Messages/Msg_C_P_HWP_Restore.h"
#include "Tervalo/Messages/Msg_C_S_FirstChReward.h"
#include "Tervalo/Messages/Msg_C_S_HWP_ResultData.h"
#include "Tervalo/Messages/Msg_S_C_FirstChReward.h"
#include "Tervalo/Messages/Msg_S_C_IAppPayBuy.h"
#include "Tervalo/Messages/Msg_S_C_Rc.h"
#include "Tervalo/Messages/Msg_S_C_ShowReviews.h"
#include "Tervalo/Messages/Msg_S_C_VIPReward.h"
#include "Tervalo/Messages/Routes/VPRcNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/Shops/VPRcLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WaitingVPLogic.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

namespace st = shoptexts;

std::unique_ptr<VPRcNet>& VPRcNetHolder() {
    // Built on the first call and shared by Instance and ResetInstance, so no other global has to
    // be initialised before it.
    static std::unique_ptr<VPRcNet> holder;
    return holder;
}

void HideRcWaiting() {
    if (WaitingVPLogic* waiting = WaitingVPLogic::GetInstance()) waiting->ShowWaitInfo(false, "");
}

std::string RoleAccountName() {
    const std::shared_ptr<CMainRole> role = st::Role();
    return role ? role->AccountName() : std::string();
}

std::shared_ptr<const CItemPair> RcItemRow(std::int32_t nItemID) {
    // Null without a table; callers then leave that item out of their text.
    const auto& table = CItemTable::Instance();
    return table ? table->GetItemPair(nItemID) : nullptr;
}

// The message box of a refused receipt: its row with the product number and
// the second value.
void ShowRcError(std::int32_t nRow, const Msg_S_C_Rc& msg) {
    std::string text;
    const std::string pattern = LogicCommon::TableString(nRow);
    // If the row's text cannot be formatted, it is shown unformatted, so the player still gets a
    // message.
    if (!stage::TryFormat(text, pattern, stage::IntegerToString(msg.m_nPairID),
                          stage::IntegerToString(msg.m_nGetItemCount)))
        text = pattern;
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance())
        box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), text, nullptr, eTypeConfirm);
}

}  // namespace

VPRcNet& VPRcNet::Instance() {
    auto& holder = VPRcNetHolder();
    if (!holder) {
        holder = std::make_unique<VPRcNet>();
        // Registered together with the creation, so the reset is entered only once there is an
        // object to drop.
        ResetRegistry::Register(&VPRcNet::ResetInstance);
    }
    return *holder;
}

void VPRcNet::ResetInstance() {
    // The routes were registered with this object, so they leave the router before it is
    // destroyed. A later Instance() makes a new object, but replies reach it only after another
    // Install.
    VPRcNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    VPRcNetHolder().reset();
}

void VPRcNet::Install() { VPRcNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

bool VPRcNet::ReqRc(const std::string& strReceipt, std::int32_t iServerID, const std::string& strTransiID,
                    bool bRestore) {
    bool sent = false;
    std::int64_t order = 0;
    // The id travels twice, as the original text and as the parsed number: "1000123" is sent as
    // that string and as order 1000123, while "A12" fails to parse and leaves sent false.
    if (!stage::TryParseInt64(strTransiID, order)) {
        DebugCustom::LogError(" Error OrderID " + strTransiID);
    } else if (auto msg = worldnet::NewRequest<MsgC_PM_ComCoreB>()) {
        msg->m_sMsgHead.m_nServerID = iServerID;
        msg->m_szComCore = strReceipt;
        const std::shared_ptr<CMainRole> role = st::Role();
        // Without a role the request still goes out, with character id 0.
        msg->m_n64CharacterID = role ? role->OnlyID() : 0;
        msg->m_szOriginalTransactionID = strTransiID;
        msg->m_n64Order = order;
        msg->m_bBuy = !bRestore;
        worldnet::Send(std::move(msg));
        sent = true;
    }
    // Placed after all branches, so a bad id or a request that could not be made does not leave
    // the panel standing.
    HideRcWaiting();
    return sent;
}

void VPRcNet::ReqHWRc(const std::string& strReceipt, const std::string& strSign, std::int32_t iServerID,
                      const std::string& strTransiID, bool bRestore) {
    if (auto msg = worldnet::NewRequest<Msg_C_S_HWP_ResultData>()) {
        // Each fixed-width field ends after its last whole character.
        msg->m_sMsgHead.m_nServerID = iServerID;
        msg->m_szData = std::string(stage::CutUtf8(strReceipt, 2048));
        msg->m_szSign = std::string(stage::CutUtf8(strSign, 1024));
        msg->m_szHWOrderID = std::string(stage::CutUtf8(strTransiID, 64));
        msg->m_szAccountName = std::string(stage::CutUtf8(RoleAccountName(), 33));
        // The flag has the opposite sense of bRestore: 1 marks a purchase, 0 a restore.
        msg->m_bBy = bRestore ? 0 : 1;
        worldnet::Send(std::move(msg));
    }
    HideRcWaiting();
}

void VPRcNet::ReqHWRestoreRc(const std::string& strToken, const std::string& strProductId,
                             const std::string& strCurrency, std::int32_t nPrice, const std::string& strTransiID,
                             const std::string& strSign) {
    if (auto msg = worldnet::NewRequest<Msg_C_P_HWP_Restore>()) {
        msg->m_szToken = strToken;
        msg->m_szProductId = strProductId;
        msg->m_szCurrency = strCurrency;
        msg->m_szHWOrderID = strTransiID;
        msg->m_nPrice = nPrice;
        msg->m_szAccountName = RoleAccountName();
        msg->m_szSign = strSign;
        worldnet::Send(std::move(msg));
    }
    // Runs even when no request was made; as the method returns nothing, the caller cannot tell
    // the two cases apart.
    HideRcWaiting();
}

bool VPRcNet::ReqFirstChReward() {
    auto msg = worldnet::LockedRequest<Msg_C_S_FirstChReward>();
    // No message means nothing was queued, and false tells the caller that no reply will follow
    // from this call.
    if (!msg) return false;
    worldnet::Send(std::move(msg));
    return true;
}

bool VPRcNet::ProcessMsg(Msg_S_C_Rc& msg) { return AckRc(msg); }

bool VPRcNet::ProcessMsg(Msg_S_C_VIPReward& msg) {
    AckVIPReward(msg);
    return true;
}

bool VPRcNet::ProcessMsg(Msg_S_C_FirstChReward& msg) {
    OnMsgAckFirstChReward(msg);
    return true;
}

bool VPRcNet::ProcessMsg(Msg_S_C_IAppPayBuy& msg) {
    // BSucceed expects a restore flag, so m_bBuy is inverted: a purchase passes false. The order
    // id is given as 0, and an unsuccessful result is dropped without notice.
    if (msg.m_bSucc) VPRcLogic::BSucceed(msg.m_nItemID, !msg.m_bBuy, 0);
    return true;
}

bool VPRcNet::ProcessMsg(Msg_S_C_ShowReviews& /*msg*/) {
    if (Purchase* purchase = Purchase::GetPurchaseObject()) purchase->ShowReview();
    return true;
}

bool VPRcNet::AckRc(Msg_S_C_Rc& msg) {
    HideRcWaiting();
    switch (msg.m_nResult) {
        case 0:
            if (VPRcLogic* rc = VPRcLogic::GetInstance()) rc->BuyResult(msg);
            // Requested even when the recharge screen has no instance, since other screens may
            // show what was credited.
            UIUpdate::Instance().NeedUpdateUI(true);
            break;
        // The row numbers do not follow the result codes throughout: code 3 takes BuyError1 and
        // code 2 takes BuyError2. Check the pairs one by one when changing them.
        case 1: ShowRcError(eEnumType_BuyError, msg); break;
        case 2: ShowRcError(eEnumType_BuyError2, msg); break;
        case 3: ShowRcError(eEnumType_BuyError1, msg); break;
        case 4: ShowRcError(eEnumType_BuyError4, msg); break;
        case 5: ShowRcError(eEnumType_BuyError5, msg); break;
        case 6: ShowRcError(eEnumType_BuyError6, msg); break;
        case 7: ShowRcError(eEnumType_BuyError7, msg); break;
        // An unknown code only hides the waiting panel; the reply still counts as handled.
        default: break;
    }
    return true;
}

void VPRcNet::AckVIPReward(Msg_S_C_VIPReward& msg) {
    const auto& table = CDiamondTable::Instance();
    const auto row = table ? table->GetDiamondPair(msg.m_nPairID) : nullptr;
    if (!row) return;
    std::string text;
    // Without the heading there is no notice at all, whereas a later piece that fails to format is
    // merely left out.
    if (!stage::TryFormat(text, "[{0}]{1}", row->m_strName,
                          LogicCommon::TableString(eEnumType_EveryDayReward)))
        return;
    auto append = [&text](const char* pattern, const std::string& name, std::int32_t count) {
        std::string piece;
        if (stage::TryFormat(piece, pattern, name, stage::IntegerToString(count))) text += piece;
    };
    // Silver is named by item row 2 and money by item row 1, and amounts below 1 are skipped. With
    // silver 100, money 0 and one daily item of count 3, the heading is followed by the silver
    // name with x100, a space, and the item name with x3.
    if (msg.m_nGetSilver >= 1) {
        if (const auto silver = RcItemRow(2)) append("{0}x{1}", silver->GetItemName(), msg.m_nGetSilver);
    }
    if (msg.m_nGetMoney >= 1) {
        if (const auto money = RcItemRow(1)) append(" {0}x{1}", money->GetItemName(), msg.m_nGetMoney);
    }
    // The message carries only silver and money; the daily items and their counts come from the
    // product's table row.
    for (const FullExplore& item : row->m_lstOnceDayGetItem) {
        if (const auto daily = RcItemRow(item.nItemID)) append(" {0}x{1}", daily->GetItemName(), item.nCnt);
    }
    st::Tip(text);
}

void VPRcNet::OnMsgAckFirstChReward(Msg_S_C_FirstChReward& msg) {
    switch (msg.nResult) {
        case 0:
            // The screen was opened in the main screen's place: leaving it
            // brings the main screen back, as its close button does.
            if (Logic* first = Logic::FindLogicModule(eUI_FirstCh); first != nullptr && first->IsShow()) {
                first->SetVisible(false);
                if (Logic* main = Logic::FindLogicModule(eUI_GameMain)) main->SetVisible(true);
            }
            // Set on success whether or not the first-charge screen was showing.
            HeroData::GetInstance().m_bFirstRewardHero = true;
            UIUpdate::Instance().NeedUpdateUI(true);
            break;
        case 4: st::TipRow(eEnumType_HasGeted); break;
        case 5: st::TipRow(eEnumType_HeroMax); break;
        case 6: st::TipRow(eEnumType_PackIsFull); break;
        default: break;
    }
    // Reached for every result, unknown codes included; a path that skipped it would leave the
    // shared lock set and block the next ReqFirstChReward.
    LogicCommonNet::IsLock(false);
}
