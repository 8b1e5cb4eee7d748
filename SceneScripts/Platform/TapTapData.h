#pragma once
// The game-platform account (component of the start scene): it registers
// the platform login, the log-out and the update dialog with the login
// screen when it starts, initialises the account SDK once the deferred
// platform set-up asks, and hands the platform identity to the login screen
// (the profile's open id as account, the user's object id as password): the
// screen registry's LoginLogic logs in with it (OnTapTapLogined) or enters
// without updating (OnUpdateEnterWorld); without a login screen nothing
// happens.
// Each SDK operation is a routine that continues on the main thread when
// its SDK task completes.
//
// The user's object id, its session token, the user object and the client
// token never reach a log: the object id is the password of a platform
// login. Lines that name a user name its nickname; the profile is logged
// with its e-mail and union id masked.
//
// Settings: ClientID, ServerURL, AppID (defaults: PlatformSdkSettings; the
// client token comes only from there).

#include <string>

#include "Stage/device/AccountSdk.h"
#include "Stage/routine/Routine.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

class TapTapData : public stage::CopyableComponent<TapTapData> {
public:
    static constexpr const char* TAPLOG = "TAPLog:";
    static constexpr int kLoginCancelled = 80002;

    TapTapData();

    std::string ClientID;
    std::string ClientToken;
    std::string ServerURL;
    std::string AppID;
    bool useTimeLimit = true;
    bool usePaymentLimit = true;
    bool showSwitchAccount = false;

    static TapTapData* GetInstance() { return Instance.Get(); }
    static inline stage::ComponentRef<TapTapData> Instance;

    void ReadSettings(const stage::SettingsReader& s) override;
    // Fills the login screen's rows (GameComposition::Install).
    static void Install();
    void OnStart() override;

    void InitTapSdk();
    void Login();
    void LoginOut();
    void DoUpdate(const std::string& strUpdateText, bool bForce, const std::string& strAddress);
    void GuestLogin();
    void GetObjectId();
    void GetLastLoginInfo() { GetSessionToken(); }
    void GetSessionToken();
    void OnBonfireTest();
    void AntiAddition(const std::string& /*strGameID*/, bool /*bTimeLimit*/, bool /*bPaymentLimit*/,
                      bool /*bShowSwitchAccount*/) {}

    // The profile as logged: e-mail and union id masked.
    static std::string ProfileForLog(const stage::AccountProfile& profile);
    // The nickname field when it is a text, else "".
    static std::string NickNameOf(const stage::AccountUser& user);

    bool m_bForceUpdate = false;
    bool bCancel = false;

private:
    void Start(stage::Routine routine);
    stage::Routine LoginRoutine();
    stage::Routine LoginOutRoutine();
    stage::Routine GuestLoginRoutine();
    stage::Routine GetObjectIdRoutine();
    stage::Routine GetSessionTokenRoutine();
    stage::Routine OnBonfireTestRoutine();
};
