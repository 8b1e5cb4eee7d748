#pragma once
// The main role as the login flow reaches it. GameMain's creation of the
// local player makes the main role under uid 1001 (GamePlayerMgr.CreateMaster);
// the account screens then read and change its identity, load and clear its
// save through it, and the login conversation enters the world through it.
// Every answer is the base's while no main role exists.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Tervalo/Account/AccountRoleHost.h"
#include "Tervalo/Account/LoginScreenNetHost.h"

class CMainRole;

class MainRoleAccountHost : public AccountRoleHost {
public:
    static constexpr std::uint64_t kLoginUid = 1001;

    // Installs one as the account screens' main role.
    static std::shared_ptr<MainRoleAccountHost> Install();
    // The player manager's master; null before the login made it.
    static std::shared_ptr<CMainRole> Role();

    bool HasMainRole() override;
    std::int32_t Young() override;
    std::int64_t OnlyID() override;
    std::string AccountName() override;
    std::string Password() override;
    std::string Name() override;
    void SetName(const std::string& strName) override;
    void SetSex(std::int32_t nSex) override;
    void SetAccountName(const std::string& strAccount) override;
    void SetPassword(const std::string& strPassword) override;
    bool IsBindAccount() override;
    bool IsFirstGame() override;
    std::int64_t GetTime(std::int32_t eType) override;
    void SetTime(std::int32_t eType, std::int64_t lValue, bool bSend) override;
    void Init() override;
    void CheckData() override;
    void ClearCharData(bool bDelSaveFile) override;
    void ClearCharInfo() override;
    // The game-state machine's: the main role made, placed before the
    // world, the current map entered, and the role and world cleaned.
    void CreateLocalPlayer_NotEnter() override;
    void EnterScene_Before() override;
    void EnterMainCity(bool bFirst, bool bDirect) override;
    void Clean(bool bNative) override;
    void DropMainRole() override;
    // The current map and position stored, then the exit save.
    void SendExitMsg() override;
    bool HasTaskCountMgr() override { return HasMainRole(); }
    // The task counters and the quests forget the main role and the level
    // gift is cleared; the other managers add theirs as they land.
    void ClearAllManagers() override;


    // The main role has entered the world.
    bool EnteredWorld() const;
    // It has entered the world, the current map's scene has loaded and the
    // game left the loading state: the scene's number, else none.
    std::optional<std::uint32_t> StandsInScene() const;
};

// The login conversation's view once the main role exists: the split data's
// flag, the second half's world entry and the reload go to the main role.
class MainRoleLoginNetHost : public LoginScreenNetHost {
public:
    void CheckEnterWorld(bool bEnter) override;
    void SetUseSplitCharData(bool bUse) override;
    void ReLoadGameData() override;
};
