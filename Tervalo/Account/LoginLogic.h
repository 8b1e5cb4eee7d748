#pragma once
// The login screen and the client's side of the login flow: the typed
// account or the remembered device account, the agreement tick and the
// minors' notice, the answers to the login results, world entry or role
// creation, the pending update and the log-out. The login conversation
// (LoginNet) finds it through the screen registry and writes its timer,
// entry and update flags; while no screen is registered those replies
// touch no screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/LoginUI.h"
#include "Utilites/Core/HubRow.h"

class CMainRole;

struct SAccountInfo {
    std::string szID;
    std::string szPwd;
};

// What the login screen asks of the game-platform SDK's script above the
// game, filled by it at start-up (TapTapData::Install), each reaching the
// started script: the platform login, and the update dialog (false when no
// script has started, and the screen opens the update page itself).
struct LoginRows {
    HubRow<void()> tapTapLogin{"LoginRows.tapTapLogin"};
    HubRow<bool(const std::string& strUpdateText, bool bForceUpdate, const std::string& strMustUpdateURL)>
        tapTapUpdate{"LoginRows.tapTapUpdate"};

    static LoginRows& Hub();
};

class LoginLogic : public Logic, public LogicInstance<LoginLogic, eUI_Login> {
public:
    // The game-platform identity handed to the login (never saved).
    struct TapUseInfo {
        std::string NickName;
        std::string Account;
        std::string pswd;
    };

    static constexpr float kTimerStopped = -1.0f;
    static constexpr float kLoginTimeOut = 20.0f;
    static constexpr float kServerListTimeOut = 10.0f;
    static constexpr float kLogOutDelay = 2.0f;
    static constexpr float kClickReenable = 5.0f;
    static constexpr const char* kFcmTipKey = "fcmtishi";

    LoginLogic() : Logic(eUI_Login) {}

    // The request lock's error boxes stop the login timer of the screen,
    // when it is made.
    static void FillStopAnswers();

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void UpdateUI(float fTime, float fDTime) override;

    // --- the flow
    void OnLogin();
    void CheckConfig();
    void CheckReqServerData();
    void FCMTipCallBack(bool bPress);
    void FCMTipCallBack_1();
    void ReqServerData();
    bool IsOldAccount() const;
    void ShowLoginUI();
    bool TryLogin(const std::string& strUseName, const std::string& strPassword);
    void ReqEnter(bool bPressYes, bool bCreate);

    // --- from the login conversation
    void AckLoginSucc();
    void AckLogin();
    void AckPasswordErr();
    void AckDeleteAccount();
    void AckOtherOnline();
    void AckServerIDErr();
    void LoginError();
    void PleaseQuit();
    // An accepted account change (or the settings' save download): with yes
    // a fresh save for the pending account, then the restart prompt; with
    // no the change is dropped and the download button enabled again.
    void CoverSaveDataCallBack(bool bPress);
    void MustUpdate();
    void JumpDownCallBack(bool bPress);
    void OnUpdateEnterWorld();
    void SetEnterOKBtnEnable(bool bEnable);
    void ClearState();
    void SetBindAccountSucc(const std::string& strAccount, const std::string& strPassword);
    void SetChangePassSucc(const std::string& strPassword);

    // --- log-out
    void LogOut();
    void LogOut2();
    // The managers that keep the main role forget it: the task counters,
    // quests, achievements and map plots, and the level gift is cleared.
    static void ClearGameManagers();
    // The main role's current map and position stored, then the exit save
    // (at the log-out, and when the client closes).
    static void SendExitMsg();

    // --- widgets
    void Button_EnterOnButtonClick(stage::SceneNode* obj);
    void Button_AgreeOnButtonClick(stage::SceneNode* obj);
    void checkbox_passwordOnCheckBoxChecked(stage::SceneNode* obj);
    void Button_LastServerInfoOnButtonClick(stage::SceneNode* obj);
    void ShowAgeTips(bool bShow);
    void RefreshLastServerInfo();
    void SetCheckPassWordIsCheck(bool bIsCheck);

    // --- the game-platform account
    void OnTapTapLoginClick(stage::SceneNode* obj);
    void OnTapTapLogined();
    void On_login_Tap_Switch(stage::SceneNode* obj);
    void SelectLoginType(bool bTapTap);
    static inline TapUseInfo TapInfo;

    // --- the account and the settings
    void SetAccountInfo(const std::string& strName, const std::string& strPwd);
    void SetAccountInfoID(const std::string& szID);
    void SetAccountInfoPwd(const std::string& szPwd);
    void SetAccountInfoServerID(std::int32_t nServerID);
    void ClearAccountInfo();
    static void SetDictConfigValue(const std::string& key, const std::string& value);
    static std::string GetDictConfigValue(const std::string& key);
    void SaveConfigInfo();
    const std::string& GetAccountID() const { return m_stAccount.szID; }
    const std::string& GetAccountPwd() const { return m_stAccount.szPwd; }
    std::int32_t GetServerID() { return m_nEnterServerID; }
    bool IsUseNewAccount() const;
    // Part of the interface without callers: a typed name other than the
    // last one un-ticks the agreement (outside the development money mode).
    void CheckInputAndAgree();
    void ResetGame() {}
    void OnReLoginSucc() {}
    bool IsAgree() const;
    bool TapTapLogin = false;

    LoginUI* GetLoginUI() const { return m_LoginUI.Get(); }
    std::int32_t Point() const { return m_nPoint; }

    // The update the server asks for (reply 1300): where to get it and its notice.
    void SetMustUpdate(const std::string& strURL, const std::string& strText) {
        m_strMustUpdateURL = strURL;
        m_strUpdateText = strText;
    }
    // Request 3 follows once connection 0 has closed (the typed login).
    void SetNeedCheckCloseNet(bool bNeed) {
        m_bNeedCheckCloseNet = bNeed;
        if (bNeed) SetFrameWork(true);
    }
    // Brings the screen's frame back: a wait of the login (its timer, the
    // log-in server's list, a transfer, a state of the account) started.
    static void WakeFrame();

    // The login timer: kTimerStopped, or the seconds since the login step started.
    float m_fStartLoginTime = kTimerStopped;
    bool m_bEnterWorld = false;
    // The typed-account panel is in use.
    bool m_bShowNewAccount = false;
    // False while an update must come first.
    bool m_bCanEnter = true;
    bool m_bForceUpdate = false;
    std::string m_strMustUpdateURL;
    std::string m_strUpdateText;
    // The real-name screen appears at entry.
    bool m_bNeedIDCardCheck = false;
    // The typed login waits for connection 0 to read closed before request 3.
    bool m_bNeedCheckCloseNet = false;
    // The stored login settings were read.
    bool m_bInitConfig = false;

private:
    void InitData();
    void CreateData();
    void ClearAllData();
    void CheckAgree();
    void SetAgree(bool bValue);
    void SaveData(const std::string& strAcc, const std::string& strPass);
    void ShowLogin(bool bShow);
    void OpenOurOwnLoginUI(bool bVisible);
    void OpenTapLoginUI(bool bVisible);
    void SetTapTapEnterOKBtnEnable(bool bEnable);
    void ShowLoadText();
    void ShowResultBox(int nText, bool bStays);
    // Settings without the remembered account, or an account without its
    // password: what the vault or the save still holds takes its place.
    void RecoverAccount();
    void RecoverPassword(const std::string& account);
    // The save's account is the device's own: unbound and 19 digits.
    static bool IsDeviceAccount(const CMainRole& role);
    // The box of settings lost with their account (String.csv).
    static constexpr int kTextSettingsLost = 90010;
    void FillInputs(const std::string& strAccount, const std::string& strPassword);
    bool UpdateTimers(float fDTime);
    void UpdateWaits(float fDTime);
    // Whether a frame can act other than by the buttons' re-enable: a wait
    // or a time-out runs.
    bool HasFrameWorkLeft();
    void HoldButtons();
    static float Now();
    // The registered screen, shown or hidden (the waiting overlay, the entry screen).
    static void SetUIVisable(eAllUIs uiType, bool bVisible);

    stage::ComponentRef<LoginUI> m_LoginUI;
    float m_fMiniGameWaitLoginTime = -1.0f;
    bool m_bMiniGameWaitLogin = false;
    float m_fLogOutTime = 0.0f;
    float m_curTime = 0.0f;
    std::int32_t m_nPoint = 0;
    SAccountInfo m_stAccount;
    bool m_bAgree = false;
    std::int32_t m_nEnterServerID = 0;
    std::string m_strLastAccount;
    float LastLoginClickTime = 0.0f;
    // A login button was switched off and the re-enable has not run since.
    bool m_bButtonsHeld = false;
};
