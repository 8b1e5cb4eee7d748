#pragma once
// The program's main role until the main-role core exists: an account-only
// role whose CharInfo is loaded from and saved to the device's save, with
// the identity of its base block (player id, account, name, sex, minor and
// bound flags). It is also the character transfer's CharInfo, so the data
// the server sends lands in it; entering the main city is only noted.

#include <map>
#include <memory>

#include "Tervalo/Account/AccountRoleHost.h"
#include "Tervalo/PlayerData/CharInfoHost.h"

class CharInfo;

class AccountOnlyRole : public AccountRoleHost, public CharInfoHost {
public:
    AccountOnlyRole();
    ~AccountOnlyRole() override;
    // Installs one as the main-role seam and the transfer's CharInfo.
    static std::shared_ptr<AccountOnlyRole> Install();

    bool HasMainRole() override { return m_info != nullptr; }
    CharInfo* GetCharInfo() override { return m_info.get(); }
    std::int32_t Young() override;
    std::int64_t OnlyID() override;
    std::string AccountName() override;
    std::string Password() override;
    std::string Name() override;
    void SetName(const std::string& strName) override;
    void SetSex(std::int32_t nSex) override;
    void SetAccountName(const std::string& strAccount) override;
    bool IsBindAccount() override;
    bool IsFirstGame() override;
    std::int64_t GetTime(std::int32_t eType) override;
    void SetTime(std::int32_t eType, std::int64_t lValue, bool bSend) override;
    void Init() override;
    void ClearCharData(bool bDelSaveFile) override;
    void ClearCharInfo() override;
    void CreateLocalPlayer_NotEnter() override;
    void EnterMainCity(bool bFirst, bool bDirect) override;
    void DropMainRole() override;
    // The exit save.
    void SendExitMsg() override;
    bool HasTaskCountMgr() override { return m_info != nullptr; }

    // GameMain.EnterMainCity(true, true) was called.
    bool EnteredWorld() const { return m_bEnteredWorld; }

private:
    std::unique_ptr<CharInfo> m_info;
    std::map<std::int32_t, std::int64_t> m_times;
    bool m_bEnteredWorld = false;
};
