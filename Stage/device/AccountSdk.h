#pragma once
// The game-platform account SDK (login through the store's authorisation,
// anonymous login, the user's profile, log-out, the closed-test query) and
// its update module (the store's update dialog). There is no such SDK here:
// this is a recording fake. Every call is recorded; tests script what each
// task ends with (in call order, per operation) and whether an SDK call
// fails at once. A task completes at the start of the next frame, through
// MainThreadQueue, as the SDK's own thread would hand it over; tests may also
// hold tasks and complete them themselves.

#include "Stage/device/BridgeValue.h"
#include "Stage/device/SdkTask.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace stage {

class MainThreadQueue;

// A user of the platform. The object id and the session token are secrets:
// the object id is what a platform login sends to the game server as the
// password.
struct AccountUser {
    std::string objectId;
    std::string sessionToken;
    // Named fields ("nickname", "avatar"); a field may hold any kind or none.
    std::map<std::string, BridgeValue, std::less<>> fields;
};

struct AccountProfile {
    std::string name;
    int gender = 0;
    std::string avatar;
    std::string openid;
    std::string unionid;
    std::string email;
    bool emailVerified = false;
    // The profile as JSON text, members in the order above.
    std::string ToJson() const;
};

enum class AccountRegion { China, Global };

struct AccountSdkConfig {
    std::string clientId;
    std::string clientToken;
    std::string serverUrl;
    AccountRegion region = AccountRegion::China;
};

class AccountSdk {
public:
    using UserTask = SdkTaskPtr<std::optional<AccountUser>>;
    using ProfileTask = SdkTaskPtr<std::optional<AccountProfile>>;
    using DoneTask = SdkTaskPtr<bool>;

    template <class T>
    using Outcome = std::variant<T, SdkFailure>;

    static AccountSdk& GetInstance();
    static void ResetInstance();

    // --- what the game calls
    // Raise SdkError when scripted to fail.
    void Init(const AccountSdkConfig& config);
    void InitUpdate(const std::string& clientId, const std::string& clientToken);
    UserTask CurrentUser();
    UserTask Login();
    UserTask AnonymousLogin();
    ProfileTask FetchProfile();
    DoneTask Logout();
    DoneTask TestQualification();
    // Opens the store's update dialog; the cancel action runs before the call
    // returns when the player is scripted to cancel.
    void ShowUpdateDialog(const std::function<void()>& onCancel);

    // --- the script. Without a scripted outcome a task ends with no user, no
    // profile, a done log-out and no test qualification.
    void ScriptCurrentUser(Outcome<std::optional<AccountUser>> outcome);
    void ScriptLogin(Outcome<std::optional<AccountUser>> outcome);
    void ScriptAnonymousLogin(Outcome<std::optional<AccountUser>> outcome);
    void ScriptProfile(Outcome<std::optional<AccountProfile>> outcome);
    void ScriptLogout(Outcome<bool> outcome);
    void ScriptTestQualification(Outcome<bool> outcome);
    void FailInit(std::optional<SdkFailure> failure);
    void SetUpdateDialogCancels(bool cancels);
    // Held tasks stay pending until CompleteHeld (from any thread).
    void HoldTasks(bool hold);
    void CompleteHeld();

    // --- the record
    std::vector<std::string> Calls() const;
    std::optional<AccountSdkConfig> InitConfig() const;
    std::optional<std::pair<std::string, std::string>> UpdateKeys() const;

private:
    template <class T>
    SdkTaskPtr<T> Start(const char* call, std::deque<Outcome<T>>& script, T fallback);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::optional<AccountSdkConfig> config_;
    std::optional<std::pair<std::string, std::string>> updateKeys_;
    std::deque<Outcome<std::optional<AccountUser>>> currentUser_, login_, anonymous_;
    std::deque<Outcome<std::optional<AccountProfile>>> profile_;
    std::deque<Outcome<bool>> logout_, qualification_;
    std::optional<SdkFailure> initFailure_;
    bool updateCancels_ = false;
    bool hold_ = false;
    std::vector<std::function<void()>> held_;
};

}  // namespace stage
