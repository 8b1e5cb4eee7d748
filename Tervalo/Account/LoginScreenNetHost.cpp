#include "Tervalo/Account/LoginScreenNetHost.h"

#include "Tervalo/Account/AccountRoleHost.h"
#include "Tervalo/Account/LoginLogic.h"

namespace {
template <class F>
void OnScreen(F&& f) {
    if (LoginLogic* login = LoginLogic::GetInstance()) f(*login);
}
}  // namespace

void LoginScreenNetHost::AckLogin() {
    OnScreen([](LoginLogic& l) { l.AckLogin(); });
}
void LoginScreenNetHost::AckLoginSucc() {
    OnScreen([](LoginLogic& l) { l.AckLoginSucc(); });
}
void LoginScreenNetHost::AckPasswordErr() {
    OnScreen([](LoginLogic& l) { l.AckPasswordErr(); });
}
void LoginScreenNetHost::MustUpdate() {
    OnScreen([](LoginLogic& l) { l.MustUpdate(); });
}
void LoginScreenNetHost::AckDeleteAccount() {
    OnScreen([](LoginLogic& l) { l.AckDeleteAccount(); });
}
void LoginScreenNetHost::AckOtherOnline() {
    OnScreen([](LoginLogic& l) { l.AckOtherOnline(); });
}
void LoginScreenNetHost::AckServerIDErr() {
    OnScreen([](LoginLogic& l) { l.AckServerIDErr(); });
}
void LoginScreenNetHost::LoginError() {
    OnScreen([](LoginLogic& l) { l.LoginError(); });
}
void LoginScreenNetHost::SetEnterOKBtnEnable(bool bEnable) {
    OnScreen([bEnable](LoginLogic& l) { l.SetEnterOKBtnEnable(bEnable); });
}

std::int64_t LoginScreenNetHost::GetOnlyID() { return AccountRoleHost::Host().OnlyID(); }

std::string LoginScreenNetHost::GetAccountName() { return AccountRoleHost::Host().AccountName(); }

std::string LoginScreenNetHost::GetPassword() { return AccountRoleHost::Host().Password(); }

void LoginScreenNetHost::ClearCharData(bool bSetSaveAside) { AccountRoleHost::Host().ClearCharData(bSetSaveAside); }
