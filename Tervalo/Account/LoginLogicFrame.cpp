// The login screen's per-frame timers, the log-out and the game-platform
// account panel.

#include "Stage/input/AppInfo.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/PlayerData/Config.h"
#include "Tervalo/Quests/GameAchieveMgr.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/CServerTime.h"

namespace {
// Highest value of m_nPoint, not the number of dots: ShowLoadText draws one dot more than the
// counter, so the text cycles through one to five.
constexpr std::int32_t kMaxDots = 4;
// The settings screen while it shows: the long operations' progress is its.
SystemSettingLogic* ShownSettings() {
    SystemSettingLogic* screen = SystemSettingLogic::GetInstance();
    return screen != nullptr && screen->IsShow() ? screen : nullptr;
}
// The development identity of the desktop editor's platform button.
constexpr const char* kTestAccountKey = "TapTestAccount";
constexpr const char* kTestPasswordKey = "TapTestPassword";

}  // namespace

// Static, so that code holding no pointer to the screen can start a wait. With no screen
// registered it does nothing.
void LoginLogic::WakeFrame() {
    if (LoginLogic* screen = GetInstance()) screen->SetFrameWork(true);
}

// With no wait left, only the buttons' re-enable can act: shown or with
// the buttons held, the screen rests until the frame on which it fires (or
// a show or hide, which this frame's visit would have seen); hidden and
// with the buttons on again, it leaves the pass until a wait starts or it
// shows.
void LoginLogic::UpdateUI(float /*fTime*/, float fDTime) {
    UpdateWaits(fDTime);
    // Any running wait needs its frame time added up every frame, so the screen may neither rest
    // nor leave the pass before the last one ends.
    if (HasFrameWorkLeft()) return;
    if (m_bButtonsHeld || IsShow()) {
        // Its registry's pass brings it back; a screen no registry visits stays.
        if (AllUIDefines* screens = AllUIDefines::Current()) {
            // The start time and the span are the same pair that UpdateTimers compares. Changing
            // one place alone would wake the screen before the re-enable is due, or well after it.
            screens->RestUntilPast(*this, LastLoginClickTime, kClickReenable);
        }
    } else {
        SetFrameWork(false);
    }
}

// The idle values differ. The login and server-list timers idle at -1, so zero already counts as
// running; the log-out counts down and idles at zero or below.
bool LoginLogic::HasFrameWorkLeft() {
    // The screen's own fields first: they ask nothing of the net.
    return m_fStartLoginTime >= 0.0f || m_fMiniGameWaitLoginTime >= 0.0f || m_fLogOutTime > 0.0f ||
           m_bNeedCheckCloseNet || m_bMiniGameWaitLogin || LoginNet::GetInstance().HasFrameWaits();
}

// Whoever disables a login button calls this as well. The re-enable runs only in UpdateTimers, so
// a screen that has left the pass would otherwise keep its button off.
void LoginLogic::HoldButtons() {
    m_bButtonsHeld = true;
    SetFrameWork(true);
}

// The order matters: the timers go first, and when they have just completed a log-out the rest of
// the frame is dropped, since the state it would work on has been cleared.
void LoginLogic::UpdateWaits(float fDTime) {
    if (!UpdateTimers(fDTime)) return;
    LoginNet& net = LoginNet::GetInstance();
    net.UpdateTransferWait(fDTime);
    if (net.m_eCurState != eCS_Normal) {
        if (SystemSettingLogic* settings = ShownSettings()) settings->ShowBg(true);
        m_curTime += fDTime;
        // While the state is not normal, everything below runs only on the frame that completes a
        // second. At 0.25 s a frame that is every fourth frame, and the progress text gains its
        // dot at the same pace.
        if (m_curTime < 1.0f) return;
        m_curTime = 0.0f;
        ShowLoadText();
    }
    net.UpdateServerListWait();
    // The flag is cleared before sending, so the request goes out once and not on each frame that
    // finds the connection closed.
    if (m_bNeedCheckCloseNet && NetworkUtility::IsClosed(0)) {
        m_bNeedCheckCloseNet = false;
        net.SendLoginVefiryCode(false);
    }
    if (m_bMiniGameWaitLogin && ServerListXML::Instance().IsNetServerListLoaded()) {
        m_bMiniGameWaitLogin = false;
        // The list has arrived, so its time-out is stopped before the login goes on; left running,
        // it would report a login error up to ten seconds later.
        m_fMiniGameWaitLoginTime = -1.0f;
        FCMTipCallBack_1();
    }
}

// The login and server-list time-outs, the log-out count-down and the
// buttons' re-enable; false when the log-out ended the frame's work.
bool LoginLogic::UpdateTimers(float fDTime) {
    if (m_fStartLoginTime >= 0.0f) {
        m_fStartLoginTime += fDTime;
        if (m_fStartLoginTime >= kLoginTimeOut) {
            // Stopped before the error is raised, so one expiry gives one error. The server-list
            // timer below follows the same order.
            m_fStartLoginTime = kTimerStopped;
            LoginError();
            SetUIVisable(eUI_Waiting, false);
        }
    }
    if (m_fMiniGameWaitLoginTime >= 0.0f) {
        m_fMiniGameWaitLoginTime += fDTime;
        if (m_fMiniGameWaitLoginTime >= kServerListTimeOut) {
            m_fMiniGameWaitLoginTime = -1.0f;
            LoginError();
            SetUIVisable(eUI_Waiting, false);
        }
    }
    // Counts down from kLogOutDelay. At 0.5 s a frame the fourth frame reaches zero and finishes
    // the log-out; the value then stays at or below zero, which keeps this branch idle.
    if (m_fLogOutTime > 0.0f) {
        m_fLogOutTime -= fDTime;
        if (m_fLogOutTime <= 0.0f) {
            LogOut2();
            return false;
        }
    }
    if (Now() - LastLoginClickTime > kClickReenable) {
        SetTapTapEnterOKBtnEnable(true);
        SetEnterOKBtnEnable(true);
        // Moving the click time to now makes this block run about once every five seconds instead
        // of on every later frame.
        LastLoginClickTime = Now();
        m_bButtonsHeld = false;
    }
    return true;
}

void LoginLogic::ShowLoadText() {
    int nText = 0;
    switch (LoginNet::GetInstance().m_eCurState) {
        case eCS_UpLoading: nText = eEnumType_DataUpLoading; break;
        case eCS_DownLoading: nText = eEnumType_DataDownLoading; break;
        case eCS_ChangeAccount:
        case eCS_LogOut: nText = eEnumType_ChangeChecking; break;
        case eCS_Normal: return;
    }
    // The counter is read before it advances: 0 gives one dot, 4 gives five, and then it wraps to
    // 0.
    const std::string text = LogicCommon::TableString(nText) + std::string(static_cast<std::size_t>(m_nPoint) + 1, '.');
    if (++m_nPoint > kMaxDots) m_nPoint = 0;
    if (SystemSettingLogic* settings = ShownSettings()) settings->ShowLoadText(text);
}

// Ends the progress display of a long operation. Resetting both counters lets the next one start
// with a full second and a single dot.
void LoginLogic::ClearState() {
    LoginNet::GetInstance().m_eCurState = eCS_Normal;
    if (SystemSettingLogic* settings = ShownSettings()) settings->ShowBg(false);
    m_curTime = 0.0f;
    m_nPoint = 0;
}

// First half of the log-out. The exit save comes before the network is closed; LogOut2 follows
// from UpdateTimers when the delay has run out, which is why the frame work must be switched on
// here.
void LoginLogic::LogOut() {
    DebugCustom::Log("LogOut");
    SendExitMsg();
    LoginNet::GetInstance().CloseNetwork();
    m_fLogOutTime = kLogOutDelay;
    LoginNet::GetInstance().m_eCurState = eCS_LogOut;
    SetFrameWork(true);
}

void LoginLogic::LogOut2() {
    ClearState();
    ClearAllData();
    LoginNet::m_bReLogin = false;
    LoginNet::GetInstance().m_bPlatLogined = false;
    // The transition is a replaceable hook; when none is set, the state switch is skipped and the
    // rest of the log-out still runs.
    if (const auto& step = GameTransitions::Get().switchGameState) step(GameState::eLogin);
    MsgMgr::GetInstance().LogOutLogin(true);
}

void LoginLogic::SendExitMsg() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    // Before any map was entered there is no map to resume from.
    const std::int32_t nMap = GameState::GetInstance().CurMapID();
    if (nMap > 0) {
        const stage::Vector3 pos = role->GetPos();
        // The position is stored before the two save calls below, so that they work on a role that
        // already has it.
        role->ChangeMapIDAndPos(nMap, pos.x, pos.y, pos.z);
    }
    GameState::GetInstance().ExitGameAutoSave(true);
    role->SaveDataFile();
}

void LoginLogic::ClearAllData() {
    // The role's data is cleared while GetMaster can still return it, which means ahead of the
    // CleanUp below.
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->ClearCharData(false);
    if (const auto& clean = GameTransitions::Get().clean) clean(false);
    // The main role goes with the log-out; the next login makes it anew.
    GamePlayerMgr::GetInstance().CleanUp(false);
    CServerTime::Instance().ClearAll();
    ClearGameManagers();
}

void LoginLogic::ClearGameManagers() {
    GameTaskCountMgr::GetInstance().ClearAll();
    GameQuestMgr::GetInstance().ClearAll();
    GameAchieveMgr::GetInstance().ClearAll();
    MapPlotMgr::GetInstance().ClearAll();
    LevelRewardData::GetInstance().ClearGiftData(true);
}

// The two panels exclude each other: each call shows one and hides the other.
void LoginLogic::SelectLoginType(bool bTapTap) {
    OpenOurOwnLoginUI(!bTapTap);
    OpenTapLoginUI(bTapTap);
}

void LoginLogic::OpenOurOwnLoginUI(bool bVisible) {
    const LoginUI* v = m_LoginUI.Get();
    if (v == nullptr) return;
    WidgetNodes::SetActive(v->GetAgreeRootObject(), bVisible);
    WidgetNodes::SetActive(v->GetLoginInfoObject(), bVisible);
    WidgetNodes::SetActive(WidgetNodes::NodeOf(v->GetButton_EnterObject()), bVisible);
    WidgetNodes::SetActive(WidgetNodes::NodeOf(v->GetButton_RegisterObject()), bVisible);
    WidgetNodes::SetActive(WidgetNodes::NodeOf(v->GetButton_login_OtherWay()), bVisible);
}

void LoginLogic::OpenTapLoginUI(bool bVisible) {
    const LoginUI* v = m_LoginUI.Get();
    if (v == nullptr) return;
    WidgetNodes::SetActive(v->GetTapTapLoginObject(), bVisible);
    stage::TextLabel* nick = v->GetLabel_UserName_taptap();
    // An empty nickname leaves the label with the text it already has.
    if (bVisible && nick != nullptr && !TapInfo.NickName.empty()) nick->SetText(TapInfo.NickName);
}

void LoginLogic::SetTapTapEnterOKBtnEnable(bool bEnable) {
    const LoginUI* v = m_LoginUI.Get();
    if (stage::PushButton* ok = v != nullptr ? v->GetButton_login_ok_taptap() : nullptr) ok->SetEnabledState(bEnable);
}

void LoginLogic::OnTapTapLoginClick(stage::SceneNode*) {
    // Without the agreement tick the click changes nothing: the button stays enabled and no click
    // time is taken.
    if (!m_bAgree) {
        if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance())
            tips->ShowTips(LogicCommon::TableString(eEnumType_NotAgree));
        return;
    }
    TapTapLogin = true;
    SetTapTapEnterOKBtnEnable(false);
    HoldButtons();
    // Starts the five-second hold. A click at 100 s gives the button back on the first frame past
    // 105 s, even if the platform never answers.
    LastLoginClickTime = Now();
    if (stage::AppInfo::GetInstance().IsEditor()) {
        TapInfo.Account = GetDictConfigValue(kTestAccountKey);
        TapInfo.pswd = GetDictConfigValue(kTestPasswordKey);
        TapInfo.NickName = "NickName";
        // In the editor the login completes within the click itself, using the stored test
        // identity. Elsewhere the hook is called, and if none is set only the hold remains.
        OnTapTapLogined();
    } else if (const auto& login = LoginRows::Hub().tapTapLogin) {
        login();
    }
}

void LoginLogic::OnTapTapLogined() {
    // The identity goes into the input fields first, because the login then takes the same path as
    // a press of the enter button.
    FillInputs(TapInfo.Account, TapInfo.pswd);
    Button_EnterOnButtonClick(nullptr);
    SetDictConfigValue("LastLoginType", "taptap");
    SetDictConfigValue("TapNickName", TapInfo.NickName);
    SelectLoginType(true);
    SaveConfigInfo();
}

void LoginLogic::On_login_Tap_Switch(stage::SceneNode*) {
    TapTapLogin = false;
    SelectLoginType(false);
    const std::string account = GetDictConfigValue("AccountName");
    const std::string password = GetDictConfigValue(Config::kPasswordKey);
    // Unless both stored values are present, the current account and the input fields stay as they
    // are; only the panel has changed.
    if (account.empty() || password.empty()) return;
    m_stAccount = SAccountInfo{account, password};
    FillInputs(account, password);
}
