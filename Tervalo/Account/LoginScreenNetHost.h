#pragma once
// The login conversation's answers from the login screen: each result goes
// to LoginLogic when the screen is registered; the main role's identity and
// data come through AccountRoleHost. The other main-role operations stay
// the base's until the main role installs its own host.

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
    // The main role's identity and data, from the main-role seam.
    std::int64_t GetOnlyID() override;
    std::string GetAccountName() override;
    std::string GetPassword() override;
    void ClearCharData(bool bSetSaveAside) override;
};
