/*
 * Runs the login screen from its opening to the login request. Showing it creates the local player
 * and calls OnLogin, which loads the stored settings once, recovering a lost account or password
 * where it can. OnLogin then opens the agreement screen or goes on through the daily notice to
 * FCMTipCallBack. There a device account continues to ReqServerData and LoginNet, while other
 * players get the input panel. The settings are held by Config, and m_bInitConfig,
 * m_bShowNewAccount and m_bAgree carry the screen's state between the steps.
 */
#include "Tervalo/Account/LoginLogic.h"

#include "Stage/core/FrameClock.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/runtime/DateTime.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Account/AgreementLogic.h"
#include "Tervalo/Account/FCMData.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/PasswordLook.h"
#include "Tervalo/Account/PersonalXML.h"
#include "Tervalo/Account/RandomString.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Platform/FennicSdk.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/Config.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Logging/LogMask.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Core/ResetRegistry.h"

LoginRows& LoginRows::Hub() { return ResetRegistry::StandingValue<LoginRows>(); }

namespace {
constexpr std::int32_t kDefaultAccountLength = 10;
constexpr std::int32_t kDefaultPasswordLength = 6;
constexpr std::size_t kDeviceAccountLength = 19;

}  // namespace

float LoginLogic::Now() { return stage::FrameClock::GetInstance().UnscaledTime(); }

// The hook looks the screen up at each call instead of capturing it, so it does nothing while
// there is no login screen. The stopped value is -1, which no count of elapsed seconds can equal.
void LoginLogic::FillStopAnswers() {
    LogicCommonNet::Stop().cancelLoginTimer = [] {
        if (LoginLogic* login = GetInstance()) login->m_fStartLoginTime = kTimerStopped;
    };
}

void LoginLogic::SetUIVisable(eAllUIs uiType, bool bVisible) {
    if (Logic* logic = FindLogicModule(uiType)) logic->SetVisible(bVisible);
}

void LoginLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // InitData starts from GetRootObj and gives up on null, so the base's own set-up comes first.
    InitData();
}

void LoginLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_LoginUI = stage::ComponentRef<LoginUI>(LoginUI::Attach(*root));
    const LoginUI* v = m_LoginUI.Get();
    if (v == nullptr) return;
    // Builds the handler for one of the two agreement links: look(true) opens the first,
    // look(false) the second. AgreementLogic is looked up at the click, so it need not exist when
    // the buttons are registered.
    auto look = [](bool bUser) {
        return [bUser](stage::SceneNode* o) {
            AgreementLogic* agreement = AgreementLogic::GetInstance();
            if (agreement == nullptr) return;
            bUser ? agreement->Button_GuardAgreeLook1OnButtonClick(o) : agreement->Button_GuardAgreeLook2OnButtonClick(o);
        };
    };
    // The handlers that capture this need the screen to live as long as its buttons can call them.
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButton_EnterObject()), [this](stage::SceneNode* o) { Button_EnterOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_RegisterObject()),
         [](stage::SceneNode*) { SetUIVisable(eUI_LoginRegister, true); }},
        {WidgetNodes::NodeOf(v->Getcheckbox_passwordObject()), [this](stage::SceneNode* o) { checkbox_passwordOnCheckBoxChecked(o); }},
        {WidgetNodes::NodeOf(v->GetButton_GuardAgreeLook1Object()), look(true)},
        {WidgetNodes::NodeOf(v->GetButton_GuardAgreeLook2Object()), look(false)},
        {WidgetNodes::NodeOf(v->GetButton_AgreeObject()), [this](stage::SceneNode* o) { Button_AgreeOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_login_Tap_Switch()), [this](stage::SceneNode* o) { On_login_Tap_Switch(o); }},
        {WidgetNodes::NodeOf(v->GetButton_login_OtherWay()), [this](stage::SceneNode* o) { OnTapTapLoginClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_login_ok_taptap()), [this](stage::SceneNode* o) { OnTapTapLoginClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_LastServerInfoObject()),
         [this](stage::SceneNode* o) { Button_LastServerInfoOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_CloseAgeTipsObject()), [this](stage::SceneNode*) { ShowAgeTips(false); }},
        {WidgetNodes::NodeOf(v->GetButton_AgeTipsObject()), [this](stage::SceneNode*) { ShowAgeTips(true); }},
    });
    // Both panels start hidden. The login panel opens only in ShowLoginUI, so a device account
    // that logs in by itself does not pass through it.
    ShowLogin(false);
    ShowAgeTips(false);
}

void LoginLogic::SetVisible(bool bVisable) {
    if (bVisable) {
        // The player must be created first, because OnLogin returns at once when there is no main
        // role. Hiding the screen skips this whole block.
        CreateData();
        TapTapLogin = GetDictConfigValue("LastLoginType") == "taptap";
        const std::string nick = GetDictConfigValue("TapNickName");
        // A missing nickname leaves the one already in TapInfo.
        if (!nick.empty()) TapInfo.NickName = nick;
        SelectLoginType(TapTapLogin);
        // Runs before the base shows the screen, so the stored account is read and the inputs are
        // filled by then.
        OnLogin();
    }
    Logic::SetVisible(bVisable);
}

void LoginLogic::CreateData() {
    if (const auto& create = GameTransitions::Get().createLocalPlayer) create();
    // Init runs on whichever main role is there now, also when no creation hook is installed.
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->Init();
}

void LoginLogic::OnLogin() {
    if (!GamePlayerMgr::GetInstance().GetMaster()) return;
    // The settings must be read before the branches below: IsOldAccount, further down the path,
    // decides by the account and password that CheckConfig may just have recovered.
    if (!m_bInitConfig) CheckConfig();
    // The agreement screen is passed over when the minors' rules are off or when CheckOldPlayer
    // accepts the player.
    if (!FCMData::Instance().OpenFCM() || FCMData::CheckOldPlayer()) {
        CheckReqServerData();
        return;
    }
    if (AgreementLogic* agreement = AgreementLogic::GetInstance()) {
        agreement->SetShowMainUI(true);
        agreement->SetVisible(true);
    }
}

// Changes only the two widgets; m_stAccount and the stored settings are left to the caller.
void LoginLogic::FillInputs(const std::string& strAccount, const std::string& strPassword) {
    const LoginUI* v = m_LoginUI.Get();
    if (v == nullptr) return;
    if (stage::TextField* name = v->GetusenameObject()) name->SetValue(strAccount);
    if (stage::TextField* pass = v->GetpasswordObject()) pass->SetValue(strPassword);
}

void LoginLogic::CheckConfig() {
    // RecoverAccount also looks for the password of the account it finds, so RecoverPassword is
    // called here only when the name itself was still stored.
    if (GetDictConfigValue("AccountName").empty()) {
        RecoverAccount();
    } else if (GetDictConfigValue(Config::kPasswordKey).empty()) {
        RecoverPassword(GetDictConfigValue("AccountName"));
    }
    // Read after the recovery, so that recovered values are used in the same run.
    const std::string account = GetDictConfigValue("AccountName");
    const std::string password = GetDictConfigValue(Config::kPasswordKey);
    const std::string server = GetDictConfigValue("ServerID");
    if (!account.empty() && !password.empty()) {
        m_strLastAccount = account;
        m_stAccount = SAccountInfo{account, password};
        FillInputs(account, password);
    }
    // Server 1 is the default for a remembered account and 0 for none. With an account, an empty
    // "ServerID" gives 1, "7" gives 7 and "x7" is logged and gives 1.
    std::int32_t nServerID = account.empty() ? 0 : 1;
    if (!server.empty() && !stage::TryParseInt32(server, nServerID)) {
        DebugCustom::LogError("LoginLogic: the saved ServerID \"" + server + "\" is no number");
        // The default is set again so that it holds whatever the failed parse left in nServerID.
        nServerID = account.empty() ? 0 : 1;
    }
    if (SelectServerLogic* select = SelectServerLogic::GetInstance()) {
        select->SetSelectServerID(nServerID);
        select->SetLastServerID(nServerID);
    }
    // Set even when nothing was found, so that showing the screen again does not repeat the
    // recovery and its message.
    m_bInitConfig = true;
    const LoginUI* v = m_LoginUI.Get();
    const RandomString& random = RandomString::Instance();
    // A player without a remembered account is offered a made-up name and password. They stand
    // only in the inputs here; m_stAccount and the settings do not receive them.
    if (account.empty() && v != nullptr && v->GetusenameObject() != nullptr)
        v->GetusenameObject()->SetValue(random.GetRandomString(kDefaultAccountLength, true, false, false, false, "wn"));
    // A remembered account whose password is lost keeps its name and an
    // empty password for the player to type.
    if (account.empty() && v != nullptr && v->GetpasswordObject() != nullptr)
        v->GetpasswordObject()->SetValue(random.GetRandomString(kDefaultPasswordLength, true, true, true, false, ""));
    // FillInputs was skipped above because it needs both values, so the name is filled in on its
    // own.
    if (!account.empty() && password.empty() && v != nullptr && v->GetusenameObject() != nullptr)
        v->GetusenameObject()->SetValue(account);
}

// Settings without an account (damaged, cut or deleted) while the vault or
// the save still holds one lost it: that account takes its place and the
// file, when there, is set aside as damaged. Damaged settings that nothing
// can recover are told to the player; without settings, a vault or a save
// account this is a new player.
void LoginLogic::RecoverAccount() {
    Config& config = Config::GetInstance();
    // The game platform's identity is never kept in the settings.
    if (!config.Damaged() && GetDictConfigValue("LastLoginType") == "taptap") return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // The vault has precedence; the save is asked only when the vault yields no account.
    std::string account = Config::VaultAccount().value_or(std::string());
    const char* from = "the credential vault";
    // Nor the device's own account (unbound, 19 digits), which logs in from
    // the save by itself.
    if (account.empty() && role && (config.Damaged() || !IsDeviceAccount(*role))) {
        account = role->AccountName();
        from = "the save";
    }
    if (account.empty()) {
        if (!config.Damaged()) return;
        DebugCustom::LogError("LoginLogic: the login settings were damaged and the remembered account is lost");
        ShowResultBox(kTextSettingsLost, false);
        return;
    }
    // The damaged file is set aside before SaveConfigInfo below writes the recovered account.
    config.SetAsideDamaged("it holds no account while " + std::string(from) + " holds one");
    SetAccountInfoID(account);
    if (GetDictConfigValue(Config::kPasswordKey).empty()) {
        std::string password = Config::VaultPassword(account).value_or(std::string());
        // The save's password is taken only when the save belongs to this very account; otherwise
        // the name would be paired with another account's password.
        if (password.empty() && role && role->AccountName() == account) password = role->Password();
        if (!password.empty()) SetAccountInfoPwd(password);
    }
    SaveConfigInfo();
    DebugCustom::LogWarning("LoginLogic: the login settings held no account; the remembered account " +
                            logmask::Masked(account) + " is recovered from " + from);
    // Still empty means that neither the vault nor the save had a password, so RecoverPassword
    // ends by telling the player.
    if (GetDictConfigValue(Config::kPasswordKey).empty()) RecoverPassword(account);
}

// The vault (deleted or damaged) holds no password for the remembered
// account: the save's, when the save is that account's; else the player is
// told and types it, instead of being offered one never typed.
void LoginLogic::RecoverPassword(const std::string& account) {
    DebugCustom::LogWarning("LoginLogic: the credential vault holds no password for the remembered account " +
                            logmask::Masked(account));
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (role && role->AccountName() == account && !role->Password().empty()) {
        SetAccountInfoPwd(role->Password());
        // Stores the password at once; CheckConfig then reads it back from the settings as if it
        // had never been missing.
        SaveConfigInfo();
        DebugCustom::LogWarning("LoginLogic: the password of the remembered account " + logmask::Masked(account) +
                                " is recovered from the save");
        return;
    }
    DebugCustom::LogError("LoginLogic: the remembered account " + logmask::Masked(account) +
                          " has lost its password; the player is asked for it");
    ShowResultBox(kTextSettingsLost, false);
}

// Shows the minors' notice unless it is already recorded for today. Each path ends in
// FCMTipCallBack, with or without a box, so the login goes on either way. The default 0 matches no
// day, since days run from 1 to 31.
void LoginLogic::CheckReqServerData() {
    const int today = stage::DateTime::Now().Day();
    if (stage::KeyValueStore::GetInstance().GetInt(kFcmTipKey, 0) == today) {
        FCMTipCallBack(false);
        return;
    }
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr) {
        FCMTipCallBack(false);
        return;
    }
    box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(eEnumType_YoungTip1),
              [this](bool bPress) { FCMTipCallBack(bPress); }, eTypeConfirm);
}

// The answer to the box is ignored: closing it in any way continues the login. The day is recorded
// first, which keeps the notice from returning when the screen opens again today.
void LoginLogic::FCMTipCallBack(bool /*bPress*/) {
    stage::KeyValueStore::GetInstance().SetInt(kFcmTipKey, stage::DateTime::Now().Day());
    if (!IsOldAccount()) {
        ShowLoginUI();
        return;
    }
    // Only an old account on a platform value of 1 or more has to wait, and only until the server
    // list has loaded.
    if (MsgMgrInstance::PlatForm < 1 || ServerListXML::Instance().IsNetServerListLoaded()) {
        FCMTipCallBack_1();
        return;
    }
    // Puts the login off instead of calling FCMTipCallBack_1: the flag marks the wait, its time
    // starts from 0 and the waiting screen is shown.
    m_bMiniGameWaitLogin = true;
    m_fMiniGameWaitLoginTime = 0.0f;
    SetFrameWork(true);
    SetUIVisable(eUI_Waiting, true);
    DebugCustom::Log("====FCMTipCallBack, wait login");
}

void LoginLogic::FCMTipCallBack_1() {
    // The old server is settled before ReqServerData sends the login request.
    if (SelectServerLogic* select = SelectServerLogic::GetInstance()) select->InitOldServerID();
    ReqServerData();
}

void LoginLogic::ReqServerData() {
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->CheckData();
    // On this platform value the method ends after the role's data check, and no login request is
    // sent from here.
    if (FennicSdk::g_platform == 1) return;
    // The replies set these fields, so they are cleared before the request; an update demanded in
    // an earlier attempt would otherwise still count in this one.
    m_bForceUpdate = false;
    m_bCanEnter = true;
    m_bEnterWorld = false;
    SetMustUpdate({}, {});
    LoginNet::GetInstance().ReqLogin(false, false);
}

// True when the login can go ahead without the input panel. A stored account with its password
// gives false, so that player sees the panel; a stored name without a password still leaves the
// decision to the role.
bool LoginLogic::IsOldAccount() const {
    if (LoginNet::GetInstance().m_bUseGMLogin) return true;
    if (!GetDictConfigValue("AccountName").empty() && !GetDictConfigValue(Config::kPasswordKey).empty()) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && IsDeviceAccount(*role);
}

// An unbound role whose account is exactly 19 digits. 18 digits, or 19 characters with a letter
// among them, do not count.
bool LoginLogic::IsDeviceAccount(const CMainRole& role) {
    if (role.IsBindAccount()) return false;
    const std::string account = role.AccountName();
    return account.size() == kDeviceAccountLength && LogicCommon::IsNumeric(account);
}

void LoginLogic::ShowLoginUI() {
    // From here on IsUseNewAccount answers true.
    m_bShowNewAccount = true;
    ShowLogin(true);
    SetCheckPassWordIsCheck(false);
    CheckAgree();
    RefreshLastServerInfo();
}

void LoginLogic::ShowLogin(bool bShow) {
    if (const LoginUI* v = m_LoginUI.Get()) WidgetNodes::SetActive(v->Getobj_loginObject(), bShow);
}

bool LoginLogic::IsUseNewAccount() const { return m_bShowNewAccount; }

// "1" gives true; "0", an empty setting and text that is no number give false.
bool LoginLogic::IsAgree() const {
    std::int32_t n = 0;
    return stage::TryParseInt32(GetDictConfigValue("IsAgree"), n) && n > 0;
}

void LoginLogic::CheckAgree() {
    m_bAgree = IsAgree();
    if (m_bAgree) {
        // The purchase object's postponed start-up runs only when the agreement was already
        // stored.
        if (Purchase* purchase = Purchase::GetPurchaseObject()) purchase->DoAllInitCallBack();
    }
    // Writes the value back as "1" or "0", so an unreadable setting becomes "0", and brings the
    // tick mark in line.
    SetAgree(m_bAgree);
}

// Updates the tick mark and the setting but not m_bAgree, which the callers set themselves
// beforehand.
void LoginLogic::SetAgree(bool bValue) {
    if (const LoginUI* v = m_LoginUI.Get()) WidgetNodes::SetActive(WidgetNodes::NodeOf(v->GetSprite_AgreeObject()), bValue);
    SetDictConfigValue("IsAgree", bValue ? "1" : "0");
}

void LoginLogic::CheckInputAndAgree() {
    const LoginUI* v = m_LoginUI.Get();
    stage::TextField* name = v != nullptr ? v->GetusenameObject() : nullptr;
    // Nothing to withdraw when the box is not ticked or the name is still the last one; the
    // development money switch turns the rule off.
    if (!m_bAgree || GlobleConfig::IsDebugMoney() || name == nullptr || name->Value() == m_strLastAccount) return;
    // An agreement holds for one account name. With "abc" remembered and "abcd" typed, the tick is
    // cleared and "abcd" is remembered, so the next call with the same name leaves a new tick
    // alone.
    m_strLastAccount = name->Value();
    m_bAgree = false;
    SetAgree(false);
}

void LoginLogic::Button_AgreeOnButtonClick(stage::SceneNode*) {
    m_bAgree = !m_bAgree;
    SetAgree(m_bAgree);
}

void LoginLogic::SetDictConfigValue(const std::string& key, const std::string& value) {
    Config::GetInstance().SetValue(key, value);
}

std::string LoginLogic::GetDictConfigValue(const std::string& key) {
    // A missing key and an empty value look the same to the callers, which is why they test with
    // empty().
    return Config::GetInstance().GetValue(key).value_or(std::string());
}

void LoginLogic::SaveConfigInfo() { Config::GetInstance().SaveConfig(); }

void LoginLogic::RefreshLastServerInfo() {
    const LoginUI* v = m_LoginUI.Get();
    SelectServerLogic* select = SelectServerLogic::GetInstance();
    if (v == nullptr) return;
    const std::int32_t nID = select != nullptr ? select->GetSelectServerID() : 0;
    // An ID below 1 means that no server is selected, and the list is not asked.
    const ServerListXML::ServerPtr info = nID >= 1 ? ServerListXML::Instance().GetServerInfo(nID) : nullptr;
    stage::SceneNode* fresh = WidgetNodes::NodeOf(v->GetLabel_NewServerObject());
    // Without server details the new-server mark is hidden and the last server's label keeps its
    // text.
    if (!info) {
        WidgetNodes::SetActive(fresh, false);
        return;
    }
    if (stage::TextLabel* last = v->GetLabel_LastServerObject()) last->SetText(info->strServerName);
    WidgetNodes::SetActive(fresh, info->bNew);
}

void LoginLogic::ShowAgeTips(bool bShow) {
    const LoginUI* v = m_LoginUI.Get();
    if (v == nullptr) return;
    WidgetNodes::SetActive(v->GetPanel_AgeTipsObject(), bShow);
    // The title and text are filled in on opening only; closing just hides the panel.
    if (!bShow) return;
    const PersonalXML& xml = PersonalXML::Instance();
    if (stage::TextLabel* title = v->GetLabel_AgeTipsTitleObject()) title->SetText(xml.m_strAgeTipsTitle.Value());
    if (stage::TextLabel* text = v->GetLabel_AgeTipsTextObject()) text->SetText(xml.m_strAgeTipsText.Value());
}

void LoginLogic::SetCheckPassWordIsCheck(bool bIsCheck) {
    const LoginUI* v = m_LoginUI.Get();
    stage::CheckToggle* toggle = v != nullptr ? v->Getcheckbox_passwordObject() : nullptr;
    if (toggle != nullptr) toggle->SetValue(bIsCheck);
    // Called directly so that the password field follows the new state without relying on the
    // toggle to report it. The handler ignores its argument and reads the toggle itself.
    checkbox_passwordOnCheckBoxChecked(WidgetNodes::NodeOf(toggle));
}

void LoginLogic::checkbox_passwordOnCheckBoxChecked(stage::SceneNode*) {
    const LoginUI* v = m_LoginUI.Get();
    if (v != nullptr) PasswordLook::Apply(v->Getcheckbox_passwordObject(), v->GetpasswordObject());
}

void LoginLogic::Button_LastServerInfoOnButtonClick(stage::SceneNode*) {
    const LoginUI* v = m_LoginUI.Get();
    stage::PushButton* enter = v != nullptr ? v->GetButton_EnterObject() : nullptr;
    // While the enter button is disabled the server list stays shut, so the server cannot be
    // changed from here. A missing button does not block it.
    if (enter != nullptr && !enter->IsEnabledState()) return;
    if (SelectServerLogic* select = SelectServerLogic::GetInstance()) select->ShowServerList(true, false);
}
