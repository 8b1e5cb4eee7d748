#include "Tervalo/Account/LoginNet.h"

#include <vector>

#include "Stage/input/AppInfo.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/RegisterLogic.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Platform/FennicSdk.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/Verify/VerifyBoxNet.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/MSG_D_L_AckAccount.h"
#include "Tervalo/Messages/MSG_S_C_AckLogin.h"
#include "Tervalo/Messages/Msg_C_S_ChangeAccount.h"
#include "Tervalo/Messages/Msg_C_S_Login.h"
#include "Tervalo/Messages/Msg_C_S_ReqBindAccount.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangePassword.h"
#include "Tervalo/Messages/Msg_C_S_Req_IDCard_Check.h"
#include "Tervalo/Messages/Msg_C_S_Req_TapCert.h"
#include "Tervalo/Messages/Msg_C_S_SendMergeASData.h"
#include "Tervalo/Messages/Msg_C_S_SendTTData.h"
#include "Tervalo/Messages/Msg_C_S_VefiryCode.h"
#include "Tervalo/Messages/Msg_S_C_AckBindAccount.h"
#include "Tervalo/Messages/Msg_S_C_AckChangePassword.h"
#include "Tervalo/Messages/Msg_S_C_AckVefiryCode.h"
#include "Tervalo/Messages/Msg_S_C_AckVersifyDataKey.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TapCert.h"
#include "Tervalo/Messages/Msg_S_C_ChangeAccount.h"
#include "Tervalo/Messages/Msg_S_C_MustUpdate.h"
#include "Tervalo/Messages/Msg_S_C_VerifyCode.h"
#include "Tervalo/Messages/Msg_S_C_Tell_IDCard_Status.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CharInfo.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CharInfo_Qovu.h"
#include "Tervalo/Messages/Routes/LoginNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/RoleDataTransfer.h"
#include "Tervalo/Records/SBaseDataInfo.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Logging/LogMask.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<LoginNet>& Holder() {
    static std::unique_ptr<LoginNet> instance;
    return instance;
}

template <class M>
std::unique_ptr<M> Make() {
    return NetworkUtility::CreateMsg<M>(M::kMsgType);
}

// At once on connection 0 (ahead of the queue), or queued on channel 0.
template <class M>
void Send(std::unique_ptr<M> msg, bool bAtOnce) {
    if (!msg) return;
    if (bAtOnce) {
        NetworkUtility::SendMessage(msg.get(), 0);
    } else {
        MsgMgr::GetInstance().InsertMsg(std::move(msg), 0, true);
    }
}

// Nothing while the request lock is taken; else takes it and queues the request.
template <class M, class Fill>
void SendLocked(Fill fill) {
    if (LogicCommonNet::IsLock()) return;
    std::unique_ptr<M> msg = Make<M>();
    if (!msg) return;
    LogicCommonNet::IsLock(true);
    fill(*msg);
    Send(std::move(msg), false);
}

// The login screen's timer runs from now and the world is not yet entered.
void StartLoginTimer() {
    LoginLogic* screen = LoginLogic::GetInstance();
    if (screen == nullptr) return;
    screen->m_fStartLoginTime = 0.0f;
    screen->m_bEnterWorld = false;
    LoginLogic::WakeFrame();
}

// Stops the login screen's timer, where the screen is made.
void StopLoginTimer() {
    if (LoginLogic* screen = LoginLogic::GetInstance()) screen->m_fStartLoginTime = LoginLogic::kTimerStopped;
}

std::int32_t SelectedServerID() {
    SelectServerLogic* logic = SelectServerLogic::GetInstance();
    return logic != nullptr ? logic->GetSelectServerID() : 0;
}

// The slots both forms of request 2 fill alike.
void FillCommon(Msg_C_S_Login& msg) {
    msg.szGameName = CommonDefine::GetBundleID();
    msg.nVersion = MsgMgrInstance::ParseVersion(stage::AppInfo::GetInstance().Version());
    msg.szIDFA = CommonDefine::GetIDFA();
    msg.nComCore = CommonDefine::ComCore() ? 1 : 0;
    msg.nServerID = SelectedServerID();
}

// A version part: a plain integer as it stands, or a dotted version text
// (every part an integer) as the login request numbers the application's.
bool ReadVersion(std::string_view text, std::int32_t& nVersion) {
    if (stage::TryParseInt32(text, nVersion)) return true;
    const std::vector<std::string_view> parts = stage::SplitView(text, '.');
    for (std::string_view part : parts) {
        std::int32_t value = 0;
        if (!stage::TryParseInt32(part, value)) return false;
    }
    nVersion = MsgMgrInstance::ParseVersion(text);
    return true;
}

}  // namespace

LoginNet& LoginNet::GetInstance() {
    if (!Holder()) {
        Holder() = std::make_unique<LoginNet>();
        // The reset keeps the object (below), so there is no next first use
        // to register it again: it stands for every ResetAll.
        ResetRegistry::Keep(&LoginNet::ResetInstance);
    }
    return *Holder();
}

void LoginNet::ResetInstance() {
    // The routes hold the object: it keeps its address and takes fresh state.
    if (Holder()) *Holder() = LoginNet();
    m_bReLogin = false;
}

void LoginNet::Install() { LoginNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), GetInstance()); }

void LoginNet::FillStopAnswers() {
    LogicCommonNet::Stop().tmpAccount = [] { return GetInstance().m_strTmpAccount; };
}

void LoginNet::ReqLoginEx(std::int64_t lOnlyID, const std::string& strAccountName, const std::string& strPassword,
                          bool bReconnection) {
    std::unique_ptr<Msg_C_S_Login> msg = Make<Msg_C_S_Login>();
    if (!msg) return;
    FillCommon(*msg);
    msg->n64AccountID = m_bUseGMLogin ? m_P_AccountID : lOnlyID;
    msg->szAccountName = m_bUseGMLogin ? m_P_AccountName : strAccountName;
    msg->szPassword = m_bUseGMLogin ? m_P_Password : strPassword;
    if (m_bUseGMLogin) {
        msg->szGameName = m_P_BundleID;
        msg->nVersion = m_P_Version;
    }
    msg->nReLogin = m_bReLogin ? 1 : 0;
    msg->lVefiryRandKey = m_lVersifyRandKey;
    DebugCustom::Log("ReqLoginEx,OnlyID = " + stage::IntegerToString(msg->n64AccountID) +
                     " ,AccountName = " + logmask::Masked(msg->szAccountName.Value()));
    Send(std::move(msg), bReconnection);
}

void LoginNet::ReqLoginNewEx() {
    std::unique_ptr<Msg_C_S_Login> msg = Make<Msg_C_S_Login>();
    if (!msg) return;
    FillCommon(*msg);
    msg->n64AccountID = 0;
    msg->szAccountName = m_strTmpAccount;
    msg->szPassword = m_strTmpPass;
    msg->nNewAccount = 1;
    msg->bCurReLogin = m_bCurReLogin;
    // Empty identifiers without the purchase bridge.
    if (const Purchase* purchase = Purchase::GetPurchaseObject()) {
        msg->szDid = purchase->OAID;
        msg->szCountry = purchase->RegionCode;
    }
    Send(std::move(msg), true);
    m_bDataLoaded = false;
    StartLoginTimer();
}

void LoginNet::SendLoginVefiryCode(bool bReconnection) {
    Send(Make<Msg_C_S_VefiryCode>(), bReconnection);
    m_bDataLoaded = false;
    StartLoginTimer();
}

void LoginNet::ReqBindAccount(const std::string& strAcc, const std::string& strPassword) {
    SendLocked<Msg_C_S_ReqBindAccount>([&](Msg_C_S_ReqBindAccount& msg) {
        msg.lLoginKey = m_lVersifyRandKey;
        msg.strAccount = strAcc;
        msg.strPassword = strPassword;
    });
}

void LoginNet::ReqChangePassword(const std::string& strOldPassword, const std::string& strNewPassword) {
    SendLocked<Msg_C_S_ReqChangePassword>([&](Msg_C_S_ReqChangePassword& msg) {
        msg.lLoginKey = m_lVersifyRandKey;
        msg.strNewPassword = strNewPassword;
        msg.strOldPassword = strOldPassword;
    });
}

void LoginNet::ReqIDCardCheck(const std::string& strRealName, const std::string& strIDCardNumber) {
    std::unique_ptr<Msg_C_S_Req_IDCard_Check> msg = Make<Msg_C_S_Req_IDCard_Check>();
    if (!msg) return;
    msg->szRealName = strRealName;
    msg->szIDCard = strIDCardNumber;
    Send(std::move(msg), false);
}

void LoginNet::ReqTapCert(const std::string& strErrData) {
    std::unique_ptr<Msg_C_S_Req_TapCert> msg = Make<Msg_C_S_Req_TapCert>();
    if (!msg) return;
    msg->szData = strErrData;
    Send(std::move(msg), false);
}

void LoginNet::SendTTData(const std::string& strCode) {
    std::unique_ptr<Msg_C_S_SendTTData> msg = Make<Msg_C_S_SendTTData>();
    if (!msg) return;
    msg->szTTData = strCode;
    Send(std::move(msg), false);
}

void LoginNet::SendMergeADData(const std::string& strPackName, const std::string& strIDFV,
                               const std::string& strAID) {
    std::unique_ptr<Msg_C_S_SendMergeASData> msg = Make<Msg_C_S_SendMergeASData>();
    if (!msg) return;
    msg->szPackName = strPackName;
    msg->szIDFV = strIDFV;
    msg->szAID = strAID;
    Send(std::move(msg), false);
}

void LoginNet::ReqChangeAccount(std::int64_t lOnlyID) {
    std::unique_ptr<Msg_C_S_ChangeAccount> msg = Make<Msg_C_S_ChangeAccount>();
    if (!msg) return;
    m_eCurState = eCS_ChangeAccount;
    LoginLogic::WakeFrame();
    msg->lOnlyID = lOnlyID;
    msg->strAccount = m_strTmpAccount;
    msg->strPassWord = m_strTmpPass;
    Send(std::move(msg), false);
}

void LoginNet::SetLoginParameter(const std::string& strText) {
    if (strText.empty()) return;
    const std::vector<std::string_view> parts = stage::SplitView(strText, GlobleConfig::SplitSymbol_Part());
    if (parts.size() != 5) return;
    std::int32_t nVersion = 0;
    std::int64_t nAccountID = 0;
    if (!ReadVersion(parts[1], nVersion) || !stage::TryParseInt64(parts[2], nAccountID)) {
        DebugCustom::LogError("LoginNet: the login parameter's version or account id is not a number; "
                              "no parameter login");
        return;
    }
    m_bUseGMLogin = true;
    m_P_BundleID = std::string(parts[0]);
    m_P_Version = nVersion;
    m_P_AccountID = nAccountID;
    m_P_AccountName = std::string(parts[3]);
    m_P_Password = std::string(parts[4]);
}

bool LoginNet::IsNumber(std::string_view strText, std::int64_t& nNum) {
    nNum = -1;
    std::int64_t value = 0;
    if (!stage::TryParseInt64(strText, value)) return false;
    nNum = value;
    return true;
}

// Each reply runs its handler; the answer is true whatever the handler did.
bool LoginNet::ProcessMsg(Msg_S_C_AckVersifyDataKey& msg) {
    OnMsgAckVersifyDataKey(msg);
    return true;
}
bool LoginNet::ProcessMsg(MSG_D_L_AckAccount& msg) {
    OnMsgAckLogin(msg);
    return true;
}
bool LoginNet::ProcessMsg(MSG_S_C_AckLogin& msg) {
    OnMsgAckLoginEx(msg);
    return true;
}
bool LoginNet::ProcessMsg(Msg_S_C_Tell_IDCard_Status& msg) {
    OnMsgAck_Tell_IDCard_Status(msg);
    return true;
}
bool LoginNet::ProcessMsg(Msg_S_C_AckVefiryCode& msg) {
    OnMsgAckVefiryCode(msg);
    return true;
}
bool LoginNet::ProcessMsg(Msg_S_C_VerifyCode& msg) {
    OnMsgVefiryCode(msg);
    return true;
}
bool LoginNet::ProcessMsg(Msg_S_C_MustUpdate& msg) {
    OnMsgAckMustUpdate(msg);
    return true;
}
bool LoginNet::ProcessMsg(Msg_S_C_ChangeAccount& msg) {
    OnMsgAckChangeAccount(msg);
    return true;
}
bool LoginNet::ProcessMsg(Msg_S_C_AckBindAccount& msg) {
    OnMsgAckBindAccount(msg);
    return true;
}
bool LoginNet::ProcessMsg(Msg_S_C_AckChangePassword& msg) {
    OnMsgAckChangePassWord(msg);
    return true;
}
bool LoginNet::ProcessMsg(Msg_S_C_Ack_TapCert& msg) {
    OnMsgAckTapCert(msg);
    return true;
}
bool LoginNet::ProcessMsg(Msg_S_C_Ack_CharInfo& msg) {
    OnMsgAckPlayerData(msg);
    return true;
}
bool LoginNet::ProcessMsg(Msg_S_C_Ack_CharInfo_Qovu& msg) {
    OnMsgAckPlayerData_Qovu(msg);
    return true;
}

void LoginNet::OnMsgAckVersifyDataKey(const Msg_S_C_AckVersifyDataKey& msg) {
    m_lVersifyRandKey = msg.lVersifyRandKey;
}

namespace {

// What both player-data replies do before and after the transfer takes the
// chunk. False when the transfer completed but could not be read: the
// buffer is already empty then, so the next transfer starts afresh, and a
// login is not confirmed by it.
bool Finish(RoleDataTransfer::Result result) {
    if (result == RoleDataTransfer::Result::Gathering) return true;
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->SetUIVisable(eUI_Waiting, false);
    if (result == RoleDataTransfer::Result::Applied) return true;
    DebugCustom::Log("OnMsgAckPlayerData 3 ");
    DebugCustom::Log("OnMsgAckPlayerData 4 ");
    return false;
}

}  // namespace

CharInfo* LoginNet::MainCharInfo() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? &role->GetCharInfo() : nullptr;
}

void LoginNet::OnMsgAckPlayerData(const Msg_S_C_Ack_CharInfo& msg) {
    LogicCommonNet::IsLock(false);
    DebugCustom::Log("OnMsgAckPlayerData 2 ");
    m_fTransferWait = 0.0f;
    LoginLogic::WakeFrame();
    const RoleDataTransfer::Result result = RoleDataTransfer::Receive(
        m_pServerCharData, msg, MainCharInfo(), [this](const SBaseDataInfo* base) { BeforeApply(base); });
    if (!Finish(result)) return;
    if (result == RoleDataTransfer::Result::Applied) {
        ApplySavedPosition();
        OnDataLoaded();
        LoginLogic* login = LoginLogic::GetInstance();
        if (login != nullptr && login->m_bShowNewAccount) login->SetEnterOKBtnEnable(true);
        const stage::ScreenInfo& screen = stage::ScreenInfo::GetInstance();
        VerifyBoxNet::Instance().SendActiveLog(1, screen.Width(), screen.Height(), 0, 0, 0, 0);
    }
    m_bReLogin = true;
}

void LoginNet::OnMsgAckPlayerData_Qovu(const Msg_S_C_Ack_CharInfo_Qovu& msg) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (role) role->m_bUseSplitCharData = true;
    LogicCommonNet::IsLock(false);
    DebugCustom::Log("OnMsgAckPlayerData 2 ");
    m_fTransferWait = 0.0f;
    LoginLogic::WakeFrame();
    const RoleDataTransfer::Result result = RoleDataTransfer::Receive(
        m_pServerCharData, msg, MainCharInfo(), [this](const SBaseDataInfo* base) { BeforeApply(base); });
    if (!Finish(result)) return;
    if (result == RoleDataTransfer::Result::Applied && msg.nDataType == 0) {
        ApplySavedPosition();
        OnDataLoaded();
    } else if (result == RoleDataTransfer::Result::Applied) {
        if (const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().GetMaster())
            master->CheckEnterWorld(true);
    }
    m_bReLogin = true;
}

void LoginNet::BeforeApply(const SBaseDataInfo* base) {
    DebugCustom::Log("OnMsgAckPlayerData 3 ");
    DebugCustom::Log("OnMsgAckPlayerData 5 ");
    m_bRecordPos = base != nullptr;
    if (base != nullptr) {
        m_fRecordPos[0] = base->fPosX;
        m_fRecordPos[1] = base->fPosY;
        m_fRecordPos[2] = base->fPosZ;
    }
    if (!m_bUseServerData) return;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->ClearCharData(true);
}

void LoginNet::ApplySavedPosition() const {
    if (!m_bRecordPos || !(GlobleConfig::IsDebugMoney() || m_bUseGMLogin || m_bUseServerData)) return;
    CharInfo* info = MainCharInfo();
    if (info != nullptr && info->m_baseinfo) {
        info->m_baseinfo->SetSavePos(m_fRecordPos[0], m_fRecordPos[1], m_fRecordPos[2]);
    }
}

void LoginNet::OnDataLoaded() {
    LoginLogic* screen = LoginLogic::GetInstance();
    if ((m_bNeedEnter || GlobleConfig::IsDebugMoney()) && screen != nullptr && screen->m_bCanEnter) screen->AckLogin();
    SetDataLoaded();
}

void LoginNet::SetDataLoaded() {
    m_bDataLoaded = true;
    MsgMgr::GetInstance().SetCanSendMsg(true);
    StopLoginTimer();
}

namespace {

// Result 2: another device holds the account. In the typed-account panel the
// player is told; otherwise the local save is set aside and the remembered
// identity logs in again at once.
void OnAccountMoved(LoginNet& net, LoginLogic* screen) {
    if (screen != nullptr && screen->m_bShowNewAccount) {
        LoginNet::ShowInfoBox(eEnumType_ChangeAccountError);
        return;
    }
    if (screen != nullptr) screen->m_fStartLoginTime = LoginLogic::kTimerStopped;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->ReLoadGameData();
    net.ReqLogin(true, true);
}

struct LoginResultRow {
    std::int32_t nRet;
    // The screen is null while no login screen is made.
    void (*action)(LoginNet& net, LoginLogic* screen, const std::string& strErrMsg, std::int64_t nClearTime);
    // Connection 0 closes after it when the typed-account panel is in use.
    bool bClose;
};

// A row's operation that is the login screen's alone: nothing while no
// screen is made.
template <void (LoginLogic::*Ack)()>
void OnScreen(LoginNet&, LoginLogic* screen, const std::string&, std::int64_t) {
    if (screen != nullptr) (screen->*Ack)();
}

// The rows of the login results; any other result is the login error.
constexpr LoginResultRow kLoginResults[] = {
    {0, [](LoginNet&, LoginLogic* screen, const std::string&, std::int64_t) {
         if (screen != nullptr && !LoginNet::m_bReLogin) screen->AckLoginSucc();
     }, false},
    {1, &OnScreen<&LoginLogic::AckPasswordErr>, true},
    {2, [](LoginNet& net, LoginLogic* screen, const std::string&, std::int64_t) { OnAccountMoved(net, screen); }, true},
    {3, &OnScreen<&LoginLogic::MustUpdate>, false},
    {4, [](LoginNet&, LoginLogic* screen, const std::string&, std::int64_t) {
         if (screen == nullptr) return;
         screen->m_bCanEnter = false;
         screen->m_bForceUpdate = true;
         screen->MustUpdate();
     }, true},
    {5, [](LoginNet&, LoginLogic*, const std::string& strErrMsg, std::int64_t nClearTime) {
         LogicCommonNet::NotLoginTips(strErrMsg, nClearTime);
     }, true},
    {6, &OnScreen<&LoginLogic::MustUpdate>, false},
    {7, &OnScreen<&LoginLogic::AckDeleteAccount>, true},
    {10, &OnScreen<&LoginLogic::AckOtherOnline>, true},
    {12, &OnScreen<&LoginLogic::AckServerIDErr>, true},
};
constexpr LoginResultRow kLoginError = {-1, &OnScreen<&LoginLogic::LoginError>, true};

const LoginResultRow& FindLoginResult(std::int32_t nRet) {
    for (const LoginResultRow& row : kLoginResults) {
        if (row.nRet == nRet) return row;
    }
    return kLoginError;
}

}  // namespace

void LoginNet::AckLogin(std::int32_t nRet, const std::string& strErrMsg, std::int64_t nClearTime) {
    LogicCommonNet::IsLock(false);
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->SetUIVisable(eUI_Waiting, false);
    LoginLogic* screen = LoginLogic::GetInstance();
    const LoginResultRow& row = FindLoginResult(nRet);
    row.action(*this, screen, strErrMsg, nClearTime);
    if (row.bClose && screen != nullptr && screen->m_bShowNewAccount) CloseNetwork();
    StopLoginTimer();
    m_bCurReLogin = false;
    MsgMgr::GetInstance().LogOutLogin(false);
}

void LoginNet::OnMsgAckLogin(const MSG_D_L_AckAccount& msg) {
    DebugCustom::Log("OnMsgAckLogin ret = " + stage::IntegerToString(msg.m_nRet));
    AckLogin(msg.m_nRet, std::string(), 0);
}

void LoginNet::OnMsgAckLoginEx(const MSG_S_C_AckLogin& msg) {
    AckLogin(msg.m_nRet, msg.m_szErrText.Value(), msg.m_nClearTime);
    m_strIP = msg.m_szIP.Value();
    m_strOpenID = msg.m_szOpenID.Value();
}

void LoginNet::ReqLogin(bool bReLogin, bool bReconnection) {
    if (!GamePlayerMgr::GetInstance().GetMaster()) return;
    if (!bReconnection && WaitForServerList([this, bReLogin] { ReqLogin(bReLogin, false); })) return;
    if (!bReconnection) {
        SelectServerLogic* select = SelectServerLogic::GetInstance();
        if (select == nullptr || !select->GetSelectServerInfo()) return;
    }
    LogicCommonNet::IsLock(true);
    if (AllUIDefines* registry = AllUIDefines::Current(); registry && !bReconnection)
        registry->SetUIVisable(eUI_Waiting, true);
    m_bDataLoaded = false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const std::int64_t lOnlyID = role ? role->OnlyID() : 0;
    const std::int32_t platform = FennicSdk::g_platform;
    if (platform == 1 || platform == 2) {
        if (lOnlyID == 0) {
            MsgMgr::GetInstance().SetCanSendMsg(true);
            return;
        }
    } else {
        m_bPlatLogined = true;
    }
    CharInfo* info = MainCharInfo();
    const bool bVerified = info != nullptr && info->m_baseinfo && !info->m_baseinfo->m_strVerifyMd5.empty();
    if (m_bNeedConnect || (m_bPlatLogined && !bReLogin && lOnlyID >= 1 && bVerified)) {
        m_bNeedConnect = false;
        SendLoginVefiryCode(bReconnection);
    } else if (m_bPlatLogined) {
        ReqLoginEx(lOnlyID, role ? role->AccountName() : std::string(), role ? role->Password() : std::string(),
                   bReconnection);
    }
    StartLoginTimer();
}

namespace {

enum eIDCardStatus : std::int32_t { eIDCard_Success = 0, eIDCard_Ing = 1, eIDCard_Fail = 2, eIDCard_Nonage = 3 };

}  // namespace

void LoginNet::OnMsgAck_Tell_IDCard_Status(const Msg_S_C_Tell_IDCard_Status& msg) {
    RegisterLogic* reg = RegisterLogic::GetInstance();
    LoginLogic* screen = LoginLogic::GetInstance();
    if (reg != nullptr) reg->HideCheckIDWaiting();
    const std::int32_t status = msg.nIDCardStatus;
    if (msg.bLogin) {
        if (screen != nullptr) screen->m_bNeedIDCardCheck = status != eIDCard_Success;
        m_bNeedEnter = true;
        return;
    }
    // Compared unsigned: an unknown negative status counts as still needed.
    if (screen != nullptr) screen->m_bNeedIDCardCheck = static_cast<std::uint32_t>(status) > eIDCard_Ing;
    if (status == eIDCard_Nonage) return LoginNet::ShowInfoBox(eEnumType_YoungCantGame);
    if (status == eIDCard_Fail) return LoginNet::ShowInfoBox(eEnumType_IDCheckStatus_Fail);
    if (status == eIDCard_Ing) LoginNet::ShowInfoBox(eEnumType_IDCheckStatus_Ing);
    if (reg != nullptr) reg->IDCardCheckResult_Success();
}
