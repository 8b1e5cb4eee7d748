/*
 * Plays back scripted answers to account calls and logs those calls. The Script functions append
 * outcomes to one queue per operation, and the matching call takes the oldest through Start, which
 * wraps it in a closure that ends the returned task. That closure goes to MainThreadQueue or,
 * while holding is on, to held_ until CompleteHeld runs it. One mutex guards the instance's state,
 * and CompleteHeld and ShowUpdateDialog run foreign code outside it because that code may call
 * back in.
 */
#include "Stage/device/AccountSdk.h"

#include "Stage/core/MainThreadQueue.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace stage {

namespace {
std::unique_ptr<AccountSdk>& Slot() {
    static std::unique_ptr<AccountSdk> slot;
    return slot;
}
}  // namespace

std::string AccountProfile::ToJson() const {
    // ordered_json keeps the order of these assignments, where the plain json type would sort the
    // keys. dump() throws when a string is not valid UTF-8.
    nlohmann::ordered_json j;
    j["name"] = name;
    j["gender"] = gender;
    j["avatar"] = avatar;
    j["openid"] = openid;
    j["unionid"] = unionid;
    j["email"] = email;
    j["emailVerified"] = emailVerified;
    return j.dump();
}

AccountSdk& AccountSdk::GetInstance() {
    auto& s = Slot();
    if (!s) s = std::make_unique<AccountSdk>();
    return *s;
}

// Ends the references handed out by earlier GetInstance calls. Held tasks are dropped unfinished,
// whereas closures already posted own their task and outcome and do not need the instance.
void AccountSdk::ResetInstance() { Slot().reset(); }

void AccountSdk::Init(const AccountSdkConfig& config) {
    std::lock_guard lock(mutex_);
    calls_.push_back("Init");
    // The call is already recorded, so a failed Init shows in Calls() while config_ keeps its
    // earlier value.
    if (initFailure_) throw SdkError(*initFailure_);
    config_ = config;
}

void AccountSdk::InitUpdate(const std::string& clientId, const std::string& clientToken) {
    std::lock_guard lock(mutex_);
    calls_.push_back("InitUpdate");
    updateKeys_ = std::make_pair(clientId, clientToken);
}

template <class T>
SdkTaskPtr<T> AccountSdk::Start(const char* call, std::deque<Outcome<T>>& script, T fallback) {
    auto task = std::make_shared<SdkTask<T>>();
    Outcome<T> outcome = std::move(fallback);
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
    // With a failure and then a user queued for login, the first Login fails, the second yields
    // the user and the third falls back to no user.
    if (!script.empty()) {
        outcome = std::move(script.front());
        script.pop_front();
    }
    std::function<void()> complete = [task, outcome = std::move(outcome)] {
        if (const SdkFailure* f = std::get_if<SdkFailure>(&outcome)) {
            task->Fail(*f);
        } else {
            task->Succeed(std::get<T>(outcome));
        }
    };
    // Posting while the lock is held makes the queue order match the order in calls_.
    if (hold_) {
        held_.push_back(std::move(complete));
    } else {
        MainThreadQueue::GetInstance().Post(std::move(complete));
    }
    return task;
}

AccountSdk::UserTask AccountSdk::CurrentUser() { return Start<std::optional<AccountUser>>("CurrentUser", currentUser_, {}); }
AccountSdk::UserTask AccountSdk::Login() { return Start<std::optional<AccountUser>>("Login", login_, {}); }
AccountSdk::UserTask AccountSdk::AnonymousLogin() {
    return Start<std::optional<AccountUser>>("AnonymousLogin", anonymous_, {});
}
AccountSdk::ProfileTask AccountSdk::FetchProfile() {
    return Start<std::optional<AccountProfile>>("FetchProfile", profile_, {});
}
AccountSdk::DoneTask AccountSdk::Logout() { return Start<bool>("Logout", logout_, true); }
AccountSdk::DoneTask AccountSdk::TestQualification() { return Start<bool>("TestQualification", qualification_, false); }

void AccountSdk::ShowUpdateDialog(const std::function<void()>& onCancel) {
    bool cancels = false;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back("ShowUpdateDialog");
        cancels = updateCancels_;
    }
    // The lock is released by now, so onCancel may use the SDK. Calling an empty function would
    // throw, hence the second test.
    if (cancels && onCancel) onCancel();
}

void AccountSdk::ScriptCurrentUser(Outcome<std::optional<AccountUser>> o) {
    std::lock_guard lock(mutex_);
    currentUser_.push_back(std::move(o));
}
void AccountSdk::ScriptLogin(Outcome<std::optional<AccountUser>> o) {
    std::lock_guard lock(mutex_);
    login_.push_back(std::move(o));
}
void AccountSdk::ScriptAnonymousLogin(Outcome<std::optional<AccountUser>> o) {
    std::lock_guard lock(mutex_);
    anonymous_.push_back(std::move(o));
}
void AccountSdk::ScriptProfile(Outcome<std::optional<AccountProfile>> o) {
    std::lock_guard lock(mutex_);
    profile_.push_back(std::move(o));
}
void AccountSdk::ScriptLogout(Outcome<bool> o) {
    std::lock_guard lock(mutex_);
    logout_.push_back(std::move(o));
}
void AccountSdk::ScriptTestQualification(Outcome<bool> o) {
    std::lock_guard lock(mutex_);
    qualification_.push_back(std::move(o));
}
void AccountSdk::FailInit(std::optional<SdkFailure> failure) {
    std::lock_guard lock(mutex_);
    initFailure_ = std::move(failure);
}
void AccountSdk::SetUpdateDialogCancels(bool cancels) {
    std::lock_guard lock(mutex_);
    updateCancels_ = cancels;
}
// Affects later calls only: turning it off does not release tasks already in held_.
void AccountSdk::HoldTasks(bool hold) {
    std::lock_guard lock(mutex_);
    hold_ = hold;
}
void AccountSdk::CompleteHeld() {
    std::vector<std::function<void()>> held;
    {
        std::lock_guard lock(mutex_);
        // Emptying held_ first lets a completion start another call; with holding still on, that
        // task waits for the next CompleteHeld.
        held.swap(held_);
    }
    for (auto& f : held) f();
}

std::vector<std::string> AccountSdk::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}
std::optional<AccountSdkConfig> AccountSdk::InitConfig() const {
    std::lock_guard lock(mutex_);
    return config_;
}
std::optional<std::pair<std::string, std::string>> AccountSdk::UpdateKeys() const {
    std::lock_guard lock(mutex_);
    return updateKeys_;
}

}  // namespace stage
