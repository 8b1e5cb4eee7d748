#pragma once
// The login conversation's view of the main role while only the account
// screens run: its identity and data come through AccountRoleHost. The
// other main-role operations stay the base's until the main role installs
// its own host.

#include "Tervalo/Account/LoginNetHost.h"

class LoginScreenNetHost : public LoginNetHost {
public:
    std::int64_t GetOnlyID() override;
    std::string GetAccountName() override;
    std::string GetPassword() override;
    void ClearCharData(bool bSetSaveAside) override;
    // FennicSdk::g_platform.
    std::int32_t Platform() override;
};
