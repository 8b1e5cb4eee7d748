/*
 * Runs the platform account operations as routines that await an SDK task, check its failure and
 * then use its value. Configuration flows from the built-in defaults through the scene settings
 * into the SDK set-up, so both must be in place before that set-up runs. Login leaves its result
 * in the shared LoginLogic::TapInfo and then notifies the login screen, while the guest, query and
 * test operations end in log lines. The login screen's rows find the component through the shared
 * Instance, which is set when the component starts.
 */
#include "SceneScripts/Platform/TapTapData.h"

#include <exception>
#include <optional>

#include "Stage/input/AppInfo.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Platform/PlatformSdkSettings.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Logging/LogMask.h"

namespace {

using stage::AccountProfile;
using stage::AccountSdk;
using stage::AccountUser;
using stage::SdkError;

std::string Tap(const std::string& text) { return std::string(TapTapData::TAPLOG) + text; }

// The task's failure raised as the SDK's error.
template <class Task>
void ThrowIfFailed(const Task& task) {
    // Call this only after the task has been awaited; it turns a stored failure into an exception,
    // so the Value() read that follows is reached only on success.
    if (task->Failed()) throw SdkError(task->Failure());
}

}  // namespace

TapTapData::TapTapData()
    : ClientID(PlatformSdkSettings::Get().ClientID),
      ClientToken(PlatformSdkSettings::Get().ClientToken),
      ServerURL(PlatformSdkSettings::Get().ServerURL),
      AppID(PlatformSdkSettings::Get().AppID) {}

// Each read passes the current value as the fallback, so a key absent from the settings keeps the
// default the constructor put there.
void TapTapData::ReadSettings(const stage::SettingsReader& s) {
    ClientID = s.GetString("ClientID", ClientID);
    ServerURL = s.GetString("ServerURL", ServerURL);
    AppID = s.GetString("AppID", AppID);
}

void TapTapData::Install() {
    // The component lives for the run; a row asked after it went, or before
    // it started, does nothing.
    LoginRows& rows = LoginRows::Hub();
    rows.tapTapLogin = [] {
        if (TapTapData* t = GetInstance()) t->Login();
    };
    // The result says only whether a component was there to take the request, not how the player
    // answered the dialog.
    rows.tapTapUpdate = [](const std::string& text, bool bForce, const std::string& url) {
        TapTapData* t = GetInstance();
        if (t != nullptr) t->DoUpdate(text, bForce, url);
        return t != nullptr;
    };
}

void TapTapData::OnStart() {
    // An empty AppID is reported but does not stop the start: the instance is still published
    // below.
    if (AppID.empty()) DebugCustom::LogError("AppID为空！！！！");
    Instance = stage::ComponentRef<TapTapData>(this);
}

// Masks a copy, so the caller's profile stays intact for the login itself. A sensitive field added
// to AccountProfile needs its own line here before it may be logged.
std::string TapTapData::ProfileForLog(const AccountProfile& profile) {
    AccountProfile shown = profile;
    shown.name = logmask::Masked(shown.name);
    shown.openid = logmask::Masked(shown.openid);
    shown.email = logmask::Masked(shown.email);
    shown.unionid = logmask::Masked(shown.unionid);
    return shown.ToJson();
}

// A missing field and a field holding something other than text both give "", so callers need no
// check of their own.
std::string TapTapData::NickNameOf(const AccountUser& user) {
    auto it = user.fields.find("nickname");
    if (it == user.fields.end()) return {};
    const std::string* text = std::get_if<std::string>(&it->second);
    return text != nullptr ? *text : std::string();
}

void TapTapData::InitTapSdk() {
    // In the editor the SDK is never initialised from here.
    if (stage::AppInfo::GetInstance().IsEditor()) return;
    try {
        DebugCustom::Log(Tap("InitTapSdk"));
        AccountSdk& sdk = AccountSdk::GetInstance();
        sdk.Init(stage::AccountSdkConfig{ClientID, ClientToken, ServerURL, stage::AccountRegion::China});
        sdk.InitUpdate(ClientID, ClientToken);
    } catch (const std::exception& e) {
        // A failed set-up ends here as a log line; the caller is not told.
        DebugCustom::LogError(std::string("InitTapSdk Error ") + e.what());
    }
}

void TapTapData::Start(stage::Routine routine) { StartRoutine(std::move(routine)); }

void TapTapData::Login() { Start(LoginRoutine()); }

stage::Routine TapTapData::LoginRoutine() {
    AccountSdk& sdk = AccountSdk::GetInstance();
    try {
        auto current = sdk.CurrentUser();
        co_await current;
        ThrowIfFailed(current);
        std::optional<AccountUser> user = current->Value();
        // No remembered user means an interactive login; a remembered one is tested first and is
        // replaced only if that test fails.
        if (!user) {
            auto login = sdk.Login();
            co_await login;
            ThrowIfFailed(login);
            user = login->Value();
            // A login that succeeds without a user ends the routine quietly, leaving TapInfo
            // untouched and the login screen uncalled.
            if (!user) co_return;
        } else {
            // The remembered login still holds while its profile can be read.
            auto check = sdk.FetchProfile();
            co_await check;
            // This failure is deliberately not thrown: it only shows that the remembered login no
            // longer works, and the player is asked to log in again.
            if (check->Failed()) {
                const stage::SdkFailure f = check->Failure();
                DebugCustom::Log(Tap(stage::Format("获取异常，重新调起tap登录:{0} message:{1}", f.code, f.message)));
                auto login = sdk.Login();
                co_await login;
                ThrowIfFailed(login);
                user = login->Value();
                if (!user) co_return;
            }
            DebugCustom::Log(Tap(stage::Format("静默 login Success:{0}", logmask::Masked(NickNameOf(*user)))));
        }
        const std::string nickName = NickNameOf(*user);
        DebugCustom::Log(Tap(stage::Format("login Success:{0}", logmask::Masked(nickName))));
        // Taken after both branches have joined, so it belongs to the user finally accepted, be it
        // the remembered or the newly logged-in one.
        const std::string objectId = user->objectId;
        // The profile is fetched here for whichever user was accepted; on the remembered path this
        // repeats the earlier check, whose value was not kept.
        auto fetch = sdk.FetchProfile();
        co_await fetch;
        ThrowIfFailed(fetch);
        const std::optional<AccountProfile> profile = fetch->Value();
        DebugCustom::Log(Tap("profile: " + (profile ? ProfileForLog(*profile) : std::string("null"))));
        if (profile) {
            LoginLogic::TapInfo.Account = profile->openid;
            LoginLogic::TapInfo.pswd = objectId;
        }
        LoginLogic::TapInfo.NickName = nickName;
        // TapInfo must be filled before this call, since the login screen logs in with it. The
        // screen is looked up only now because it may have gone while the tasks were awaited.
        if (LoginLogic* login = LoginLogic::GetInstance()) {
            login->OnTapTapLogined();
        } else {
            DebugCustom::LogError(Tap("Login Error:no login screen"));
        }
    } catch (const SdkError& e) {
        // Code 80002 is logged as a cancelled login, without the SDK's message; any other code is
        // logged with its number and message.
        if (e.Failure().code == kLoginCancelled) {
            DebugCustom::LogError(Tap("Login Error:登录取消"));
        } else {
            DebugCustom::LogError(
                Tap(stage::Format("Login Error:{0} message:{1}", e.Failure().code, e.Failure().message)));
        }
    } catch (const std::exception& e) {
        DebugCustom::LogError(Tap(stage::Format("Login Error:{0}", std::string(e.what()))));
    }
}

void TapTapData::LoginOut() { Start(LoginOutRoutine()); }

stage::Routine TapTapData::LoginOutRoutine() {
    auto task = AccountSdk::GetInstance().Logout();
    co_await task;
    // Not caught: a failed log-out ends the routine as an unhandled error.
    ThrowIfFailed(task);
    DebugCustom::Log(Tap("Login Out"));
}

// Only bForce has an effect; the text and the address are ignored. It is kept in a member because
// the dialog's callback runs later and reads it then, so the latest call decides.
void TapTapData::DoUpdate(const std::string& /*strUpdateText*/, bool bForce, const std::string& /*strAddress*/) {
    m_bForceUpdate = bForce;
    // Cleared before the dialog opens, so that a refusal from an earlier call does not count for
    // this one.
    bCancel = false;
    AccountSdk::GetInstance().ShowUpdateDialog([this] {
        bCancel = true;
        // The callback handles a refusal: with bForce true the app quits, with false the player
        // goes on into the world without updating, provided a login screen exists.
        if (m_bForceUpdate) {
            DebugCustom::LogError("Update Quit");
            stage::AppInfo::GetInstance().Quit("the platform's forced update, refused");
        } else {
            DebugCustom::LogError("Update EnterWorld");
            if (LoginLogic* login = LoginLogic::GetInstance()) login->OnUpdateEnterWorld();
        }
    });
    // Tested as soon as the dialog call returns, so the line is left out only if the callback has
    // already run inside that call.
    if (!bCancel) DebugCustom::LogError("Update 开始跳转...");
}

void TapTapData::GuestLogin() { Start(GuestLoginRoutine()); }

stage::Routine TapTapData::GuestLoginRoutine() {
    auto task = AccountSdk::GetInstance().AnonymousLogin();
    co_await task;
    // Failures are logged and end the routine here instead of being thrown, as this routine has no
    // handler. A guest login also leaves TapInfo and the login screen alone.
    if (task->Failed()) {
        DebugCustom::Log(Tap("Guest Login failed:" + task->Failure().message));
        co_return;
    }
    const std::optional<AccountUser> user = task->Value();
    DebugCustom::Log(Tap(stage::Format("Guest Login Success: {0}", user ? logmask::Masked(NickNameOf(*user)) : std::string("null"))));
}

void TapTapData::GetObjectId() { Start(GetObjectIdRoutine()); }

stage::Routine TapTapData::GetObjectIdRoutine() {
    auto task = AccountSdk::GetInstance().CurrentUser();
    co_await task;
    if (task->Failed()) {
        DebugCustom::Log(Tap("ObjectId error:" + task->Failure().message));
        co_return;
    }
    // Whether there is one; the id itself is a password.
    DebugCustom::Log(Tap(std::string("ObjectId:") + (task->Value() ? "(present)" : "(none)")));
}

void TapTapData::GetSessionToken() { Start(GetSessionTokenRoutine()); }

stage::Routine TapTapData::GetSessionTokenRoutine() {
    AccountSdk& sdk = AccountSdk::GetInstance();
    auto current = sdk.CurrentUser();
    co_await current;
    // Either of the two steps can fail, and both report with the same prefix, so only the SDK's
    // message tells them apart.
    if (current->Failed()) {
        const std::string line = Tap("sessionToken error:" + current->Failure().message);
        DebugCustom::LogError(line);
        DebugCustom::Log(line);
        co_return;
    }
    DebugCustom::Log(Tap(""));
    auto fetch = sdk.FetchProfile();
    co_await fetch;
    if (fetch->Failed()) {
        const std::string line = Tap("sessionToken error:" + fetch->Failure().message);
        DebugCustom::LogError(line);
        DebugCustom::Log(line);
        co_return;
    }
    const std::optional<AccountProfile> profile = fetch->Value();
    DebugCustom::Log(Tap("profile: " + (profile ? ProfileForLog(*profile) : std::string("null"))));
    // Only the label is written; the token itself must stay out of the log.
    DebugCustom::Log(Tap("sessionToken:"));
}

void TapTapData::OnBonfireTest() { Start(OnBonfireTestRoutine()); }

stage::Routine TapTapData::OnBonfireTestRoutine() {
    auto task = AccountSdk::GetInstance().TestQualification();
    co_await task;
    if (task->Failed()) {
        DebugCustom::Log(Tap("篝火测试 error:" + task->Failure().message));
        co_return;
    }
    // The qualification result is only logged; nothing here acts on it.
    DebugCustom::Log(Tap(stage::Format("篝火测试:{0}", task->Value())));
}
