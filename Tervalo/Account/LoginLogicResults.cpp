// The login screen's answers to the login conversation: the typed login,
// the first login's save swap, entry or role creation, the result boxes and
// the pending update.

#include "Stage/input/AppInfo.h"
#include "Stage/runtime/DateTime.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextField.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/RegisterLogic.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Platform/AnalyticsApp.h"
#include "Tervalo/Platform/TouTiaoAds.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/Config.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"

namespace {
constexpr std::int32_t kMaxParkedSaves = 100;

std::string Text(int nID) { return LogicCommon::TableString(nID); }

std::int32_t SelectedServer() {
    SelectServerLogic* select = SelectServerLogic::GetInstance();
    return select != nullptr ? select->GetSelectServerID() : 0;
}

std::int32_t LastServer() {
    SelectServerLogic* select = SelectServerLogic::GetInstance();
    return select != nullptr ? select->GetLastServerID() : 0;
}

// Only a web address is handed to the browser: the update address comes from
// the server and must not open a local file or start another program.
bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }
}  // namespace

void LoginLogic::Button_EnterOnButtonClick(stage::SceneNode* obj) {
    SetDictConfigValue("LastLoginType", "NotTapTap");
    if (obj == nullptr) {
        m_bAgree = true;
        SetAgree(true);
    }
    if (!m_bAgree) {
        if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(Text(eEnumType_NotAgree));
        return;
    }
    LastLoginClickTime = Now();
    LogicCommon::Instance().Info("qingqiudenglu");
    const LoginUI* v = m_LoginUI.Get();
    stage::TextField* name = v != nullptr ? v->GetusenameObject() : nullptr;
    stage::TextField* pass = v != nullptr ? v->GetpasswordObject() : nullptr;
    if (name == nullptr || pass == nullptr) return;
    if (!TryLogin(name->Value(), pass->Value()) && IsUseNewAccount()) SetEnterOKBtnEnable(true);
}

bool LoginLogic::TryLogin(const std::string& strUseName, const std::string& strPassword) {
    if (strUseName.empty() || strPassword.empty()) {
        ShowResultBox(eEnumType_EnterUsePass, false);
        return false;
    }
    if (!LogicCommon::IsDigitOrNumber(strUseName) || !LogicCommon::IsDigitOrNumber(strPassword)) {
        ShowResultBox(eEnumType_BindAcc_Text, false);
        return false;
    }
    SetEnterOKBtnEnable(false);
    HoldButtons();
    SaveData(strUseName, strPassword);
    LoginNet::GetInstance().ReqLoginNew(strUseName, strPassword);
    return true;
}

void LoginLogic::SaveData(const std::string& strAcc, const std::string& strPass) {
    SetAccountInfoID(strAcc);
    SetAccountInfoPwd(strPass);
    SetAccountInfoServerID(SelectedServer());
}

void LoginLogic::SetAccountInfoServerID(std::int32_t nServerID) {
    m_nEnterServerID = nServerID;
    SetDictConfigValue("ServerID", std::to_string(nServerID));
    SaveConfigInfo();
}

void LoginLogic::SetAccountInfoID(const std::string& szID) {
    m_stAccount.szID = szID;
    if (!TapTapLogin) SetDictConfigValue("AccountName", szID);
}

void LoginLogic::SetAccountInfoPwd(const std::string& szPwd) {
    m_stAccount.szPwd = szPwd;
    // Config keeps this key in the credential vault, never in the file.
    if (!TapTapLogin) SetDictConfigValue(Config::kPasswordKey, szPwd);
}

void LoginLogic::SetAccountInfo(const std::string& strName, const std::string& strPwd) {
    m_strLastAccount = strName;
    SetAccountInfoID(strName);
    SetAccountInfoPwd(strPwd);
    FillInputs(strName, strPwd);
    Button_EnterOnButtonClick(nullptr);
}

void LoginLogic::ClearAccountInfo() {
    SetDictConfigValue("AccountName", "");
    SetDictConfigValue(Config::kPasswordKey, "");
    SaveConfigInfo();
}

void LoginLogic::SetEnterOKBtnEnable(bool bEnable) {
    const LoginUI* v = m_LoginUI.Get();
    if (stage::PushButton* enter = v != nullptr ? v->GetButton_EnterObject() : nullptr) enter->SetEnabledState(bEnable);
}

void LoginLogic::AckLoginSucc() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || role->OnlyID() < 1) return;
    const std::int32_t nSelected = SelectedServer();
    const std::int32_t nLast = LastServer();
    const std::string saved = role->AccountName();
    // A save that names no account (a server record without one wrote it)
    // is no other account's: it stays, and when the server changes it is
    // parked under this account, where this account's next login finds it.
    const bool otherAccount = !saved.empty() && saved != m_stAccount.szID;
    const bool otherServer = nSelected != nLast && nSelected > 0 && nLast > 0;
    if (!otherAccount && !otherServer) return;
    const std::string parkAs = saved.empty() ? m_stAccount.szID : saved;
    RWCharData& saves = CMainRole::SaveFile();
    if (!saves.ChangOldDataName(parkAs, stage::DateTime::UtcNow().ToUnixTimeMilliseconds(), nLast)) {
        // Without its copy the other account's save would be written over.
        DebugCustom::LogError("LoginLogic: the save of " + parkAs + " could not be parked; it is not written over");
        saves.StopSaving();
        return;
    }
    role->GetCharInfo().Clear();
    if (saves.FindNewDataName(m_stAccount.szID, nSelected)) role->Init();
    saves.CheckFileCount(kMaxParkedSaves);
}

void LoginLogic::AckLogin() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    m_bEnterWorld = true;
    if (AnalyticsApp* analytics = AnalyticsApp::Instance()) analytics->Event(AnalyticsApp::eRegister, "");
    if (CommonDefine::m_bComCore) {
        m_bNeedIDCardCheck = false;
    } else if (m_bNeedIDCardCheck && !GlobleConfig::IsDebugMoney()) {
        if (RegisterLogic* realName = RegisterLogic::GetInstance()) realName->SetVisible(true);
        return;
    }
    if (!role->Name().empty()) {
        ReqEnter(false, false);
        return;
    }
    if (TouTiaoAds* ads = TouTiaoAds::Instance()) ads->TTADS_Register();
    if (const auto& step = GameTransitions::Get().switchGameState) step(GameState::eCreate);
}

void LoginLogic::ReqEnter(bool /*bPressYes*/, bool /*bCreate*/) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    const GameTransitions& steps = GameTransitions::Get();
    if (steps.enterSceneBefore) steps.enterSceneBefore(role);
    const BaseDataInfo* base = role->GetCharInfo().m_baseinfo;
    if (base != nullptr && base->m_bFirstGame) LogicCommon::Instance().Info("EnterMainCity");
    DebugCustom::Log("MainRole: EnterMainCity");
    if (steps.enterMainCity) steps.enterMainCity(true, true);
}

void LoginLogic::ShowResultBox(int nText, bool bStays) {
    MessageBoxLogic::ShowConfirm(Text(eEnumType_WarmAlarm), Text(nText), bStays);
}

void LoginLogic::AckPasswordErr() {
    ShowResultBox(eEnumType_PasswordErr, false);
    if (IsUseNewAccount()) SetEnterOKBtnEnable(true);
}

void LoginLogic::AckServerIDErr() {
    ShowResultBox(eEnumType_ServerIDErr, false);
    if (IsUseNewAccount()) SetEnterOKBtnEnable(true);
}

void LoginLogic::AckOtherOnline() {
    ShowResultBox(eEnumType_OtherOnline, true);
    if (IsUseNewAccount()) SetEnterOKBtnEnable(true);
}

void LoginLogic::AckDeleteAccount() {
    ShowResultBox(eEnumType_DeleteAccount_Tips_3, !IsUseNewAccount());
    if (IsUseNewAccount()) SetEnterOKBtnEnable(true);
}

void LoginLogic::LoginError() {
    ShowResultBox(eEnumType_NeedLogin, false);
    if (IsUseNewAccount()) SetEnterOKBtnEnable(true);
    LoginNet::GetInstance().CloseNetwork();
    LogicCommon::m_bNotGame = true;
    MsgMgr::GetInstance().SetCanSendMsg(false);
}

void LoginLogic::PleaseQuit() { ShowResultBox(eEnumType_ChangeAccountSucceed, true); }

void LoginLogic::CoverSaveDataCallBack(bool bPress) {
    LoginNet& net = LoginNet::GetInstance();
    if (!bPress) {
        net.m_pChangeAccountInfo.reset();
        if (SystemSettingLogic* settings = SystemSettingLogic::GetInstance()) settings->SetDownLoadButtonEnabled(true);
        return;
    }
    // The fresh save is read at the next start, so the player is asked to restart.
    if (const CAccountData* change = net.m_pChangeAccountInfo.get()) {
        CMainRole::CheckWriteSaveFileResult(
            CMainRole::SaveFile().ChangeAccount(change->lOnlyID, change->strAccount, change->strPassWord));
    }
    PleaseQuit();
}

void LoginLogic::MustUpdate() {
    std::string account = LoginNet::GetInstance().m_strTmpAccount;
    if (account.empty()) {
        if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) account = role->AccountName();
    }
    std::string text = Text(eEnumType_MustUpdate) + "\n" + account;
    if (!m_strUpdateText.empty()) text += "\n" + m_strUpdateText;
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr) return;
    const bool bForce = m_bForceUpdate;
    // A box that stays; its answer comes on the first press only.
    box->Show(Text(eEnumType_WarmAlarm), text, [this](bool bPress) { JumpDownCallBack(bPress); },
              bForce ? eTypeConfirm : eTypeYesNo, true, true);
}

void LoginLogic::JumpDownCallBack(bool bPress) {
    if (!bPress) {
        OnUpdateEnterWorld();
        return;
    }
    const bool bForce = m_bForceUpdate;
    const auto& update = LoginRows::Hub().tapTapUpdate;
    if (update && update(std::string(), bForce, m_strMustUpdateURL)) return;
    stage::AppInfo& app = stage::AppInfo::GetInstance();
    const bool bBrowser = app.Platform() == stage::PlatformKind::Android || app.IsEditor();
    if (bBrowser && IsWebAddress(m_strMustUpdateURL)) app.OpenURL(m_strMustUpdateURL);
}

void LoginLogic::OnUpdateEnterWorld() {
    m_bCanEnter = true;
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance()) box->ClearEnable();
    if (!m_bEnterWorld && LoginNet::GetInstance().m_bDataLoaded) AckLogin();
}

void LoginLogic::SetBindAccountSucc(const std::string& strAccount, const std::string& strPassword) {
    if (strAccount.empty() || strPassword.empty()) return;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
        role->AccountName(strAccount);
        role->Password(strPassword);
    }
    SetAccountInfoID(strAccount);
    SetAccountInfoPwd(strPassword);
    SaveConfigInfo();
}

void LoginLogic::SetChangePassSucc(const std::string& strPassword) {
    if (strPassword.empty()) return;
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->Password(strPassword);
    SetAccountInfoPwd(strPassword);
    SaveConfigInfo();
}
