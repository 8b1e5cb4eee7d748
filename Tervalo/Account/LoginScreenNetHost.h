#pragma once
// The login conversation's answers from the login screen: each result goes
// to LoginLogic when the screen is registered. The main-role operations
// stay the base's until the main role installs its own host.

#include "Tervalo/Account/LoginNetHost.h"

class LoginScreenNetHost : public LoginNetHost {
public:
    void AckLogin() override;
    void AckLoginSucc() override;
    void AckPasswordErr() override;
    void MustUpdate() override;
    void AckDeleteAccount() override;
    void AckOtherOnline() override;
    void AckServerIDErr() override;
    void LoginError() override;
    void SetEnterOKBtnEnable(bool bEnable) override;
    std::int64_t GetOnlyID() override;
    std::string GetAccountName() override;
};
