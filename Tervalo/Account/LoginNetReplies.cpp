// The account replies of the login conversation: verify (1057), the identity
// digest (1058), the update demand (1300), the account change (1113), the
// bind and password results (1279, 1280) and the certificate (1417).

#include "Tervalo/Account/LoginNet.h"

#include "Tervalo/Account/BindAccountLogic.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_S_C_AckBindAccount.h"
#include "Tervalo/Messages/Msg_S_C_AckChangePassword.h"
#include "Tervalo/Messages/Msg_S_C_AckVefiryCode.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TapCert.h"
#include "Tervalo/Messages/Msg_S_C_ChangeAccount.h"
#include "Tervalo/Messages/Msg_S_C_MustUpdate.h"
#include "Tervalo/Messages/Msg_S_C_VerifyCode.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Net/MsgMgr.h"

namespace {

// Results other than these two count as a refusal and lead to a full login.
enum eVerifyResult : std::int32_t { eVerify_Ok = 0, eVerify_ReConnect = 2 };

// The text of a refused bind or password change: one or two string-table
// ids (the second after a comma); no row, or a row of 0, shows nothing.
struct AccountResultRow {
    std::int32_t nResult;
    int nText;
    int nTextEx;
};

// The same result can read differently in the two tables: 28 gives texts 775 and 774 for a bind,
// but 776 and 774 for a password change.
constexpr AccountResultRow kBindResults[] = {
    {23, 282, 0}, {26, 777, 0}, {27, 773, 0}, {28, 775, 774}, {29, 776, 774}, {31, 773, 0},
};
constexpr AccountResultRow kPasswordResults[] = {
    {1, 284, 0}, {5, 781, 0}, {23, 282, 0}, {26, 777, 0}, {28, 776, 774}, {31, 282, 0},
};

// N is deduced from the table, so a row can be added without touching a length. The first matching
// row ends the search, so a second row with the same result would never be shown. A bind result of
// 28 shows text 775, a comma and text 774, both as a tip and on the bind screen.
template <std::size_t N>
void ShowAccountError(const AccountResultRow (&rows)[N], std::int32_t nResult) {
    for (const AccountResultRow& row : rows) {
        if (row.nResult != nResult) continue;
        std::string text = LogicCommon::TableString(row.nText);
        if (row.nTextEx != 0) text += "," + LogicCommon::TableString(row.nTextEx);
        if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(text);
        if (BindAccountLogic* screen = BindAccountLogic::GetInstance()) screen->ShowError(text);
        return;
    }
}

void HideBindScreen() {
    if (BindAccountLogic* screen = BindAccountLogic::GetInstance()) screen->SetVisible(false);
}

// Null both when there is no main role yet and when its record has no base part, so callers need
// only one test.
BaseDataInfo* BaseRecord() {
    CharInfo* info = LoginNet::MainCharInfo();
    return info != nullptr ? info->m_baseinfo : nullptr;
}

}  // namespace

// The lock and the waiting screen are released first, whatever the result. The answer is true only
// for a confirmed login; the reconnect and refusal roads both give false.
bool LoginNet::OnMsgAckVefiryCode(const Msg_S_C_AckVefiryCode& msg) {
    LogicCommonNet::IsLock(false);
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->SetUIVisable(eUI_Waiting, false);
    LoginLogic* screen = LoginLogic::GetInstance();
    if (msg.m_nRet == eVerify_Ok) {
        if (screen != nullptr) screen->m_bEnterWorld = true;
        // Only a reply with m_bClientData marks the data as loaded here; without it m_bDataLoaded
        // stays as it was.
        if (msg.m_bClientData) SetDataLoaded();
        // From here on, a refused verify takes the remembered identity below, even if the screen
        // still shows a new account.
        m_bReLogin = true;
        return true;
    }
    if (msg.m_nRet == eVerify_ReConnect) {
        CloseNetwork();
        m_bNeedConnect = true;
        m_bCurReLogin = true;
        MsgMgr::GetInstance().SetNeedReConnect();
        return false;
    }
    // The login timer is stopped before the full login goes out, so the refused attempt's time
    // does not run on into it.
    if (screen != nullptr) screen->m_fStartLoginTime = LoginLogic::kTimerStopped;
    // The typed identity is used only when the screen shows a new account and no login has been
    // confirmed in this run. Otherwise the main role's remembered identity is sent, at once
    // because bReconnection is true.
    if (screen == nullptr || !screen->m_bShowNewAccount || m_bReLogin) {
        ReqLogin(true, true);
    } else {
        ReqLoginNewEx();
    }
    CloseShowUI();
    return false;
}

void LoginNet::OnMsgVefiryCode(const Msg_S_C_VerifyCode& msg) {
    BaseDataInfo* base = BaseRecord();
    // With no base record there is nowhere to keep the index and digest, and the reply is dropped.
    if (base == nullptr) return;
    base->m_nID = msg.m_nIndex;
    base->m_strVerifyMd5 = msg.m_szVerifyMd5.Value();
}

void LoginNet::OnMsgAckMustUpdate(const Msg_S_C_MustUpdate& msg) {
    LoginLogic* screen = LoginLogic::GetInstance();
    if (screen == nullptr) return;
    // Entering is barred whether or not the update is forced; bForceUpdate is only passed on to
    // the screen.
    screen->m_bCanEnter = false;
    screen->SetMustUpdate(msg.szURL.Value(), msg.szText.Value());
    screen->m_bForceUpdate = msg.bForceUpdate;
}

void LoginNet::OnMsgAckChangeAccount(const Msg_S_C_ChangeAccount& msg) {
    LoginLogic* screen = LoginLogic::GetInstance();
    if (msg.bSucceed) {
        // The account is filled in completely before the screen's callback runs, so nothing called
        // from there can meet a half-written one.
        m_pChangeAccountInfo = std::make_unique<CAccountData>();
        m_pChangeAccountInfo->lOnlyID = msg.lOnlyID;
        m_pChangeAccountInfo->strAccount = msg.strAccount.Value();
        m_pChangeAccountInfo->strPassWord = msg.strPassWord.Value();
        if (screen != nullptr) screen->CoverSaveDataCallBack(true);
    } else {
        ShowInfoBox(eEnumType_ChangeAccountError);
    }
    // Done for success and failure alike; left in the change state, HasFrameWaits would go on
    // reporting a wait.
    m_eCurState = eCS_Normal;
    if (screen != nullptr) screen->ClearState();
}

void LoginNet::OnMsgAckBindAccount(const Msg_S_C_AckBindAccount& msg) {
    // Released before the result is looked at, because ReqBindAccount does nothing while the lock
    // is taken and a refused player must be able to try again. A refusal also returns before the
    // bind screen is hidden, so the form stays open.
    LogicCommonNet::IsLock(false);
    if (msg.nResult != 0) return ShowAccountError(kBindResults, msg.nResult);
    ShowInfoBox(eEnumType_BindAcc_BindSucc);
    UIUpdate::Instance().NeedUpdateUI(true);
    HideBindScreen();
    if (LoginLogic* screen = LoginLogic::GetInstance()) screen->SetBindAccountSucc(msg.szAccount.Value(), msg.szPassword.Value());
}

void LoginNet::OnMsgAckChangePassWord(const Msg_S_C_AckChangePassword& msg) {
    LogicCommonNet::IsLock(false);
    if (msg.nResult != 0) return ShowAccountError(kPasswordResults, msg.nResult);
    ShowInfoBox(eEnumType_BindAcc_ChangeSucc);
    HideBindScreen();
    // Only the password is handed over, since this change leaves the account name as it was.
    if (LoginLogic* screen = LoginLogic::GetInstance()) screen->SetChangePassSucc(msg.szPassword.Value());
}

void LoginNet::OnMsgAckTapCert(const Msg_S_C_Ack_TapCert& msg) {
    if (msg.szData.IsNullOrEmpty()) return;
    if (Purchase* purchase = Purchase::GetPurchaseObject()) purchase->OnServerPerm(msg.szData.Value());
}
