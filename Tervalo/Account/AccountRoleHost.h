#pragma once
// What the account screens reach of the main role and the world before their
// owners exist: the role's base and other data, its save, the hero roster's
// main hero, and the world entry of the state machine. The game (or the app's
// account-only stand-in) installs its answers (SetHost); tests install a
// recording double; the state machine's host answers from it whether there
// is a main role. The base has no main role and enters nothing.

#include <cstdint>
#include <memory>
#include <string>

class AccountRoleHost {
public:
    AccountRoleHost() = default;
    virtual ~AccountRoleHost() = default;
    AccountRoleHost(const AccountRoleHost&) = delete;
    AccountRoleHost& operator=(const AccountRoleHost&) = delete;

    // Null installs the base.
    static void SetHost(std::shared_ptr<AccountRoleHost> host);
    static AccountRoleHost& Host(const char* at = __builtin_FUNCTION());

    // --- CMainRole (GameMain.m_GameMainPlayer)
    virtual bool HasMainRole() { return false; }
    virtual std::int32_t Young() { return 0; }
    virtual std::int64_t OnlyID() { return 0; }
    virtual std::string AccountName() { return {}; }
    // The base block's remembered password (kept protected, never logged).
    virtual std::string Password() { return {}; }
    virtual std::string Name() { return {}; }
    virtual void SetName(const std::string& /*strName*/) {}
    virtual void SetSex(std::int32_t /*nSex*/) {}
    // The base block's account name and remembered password (kept protected).
    virtual void SetAccountName(const std::string& /*strAccount*/) {}
    virtual void SetPassword(const std::string& /*strPassword*/) {}
    virtual bool IsBindAccount() { return false; }
    // The base block still marks the first game.
    virtual bool IsFirstGame() { return false; }
    virtual std::int64_t GetTime(std::int32_t /*eType*/) { return 0; }
    virtual void SetTime(std::int32_t /*eType*/, std::int64_t /*lValue*/, bool /*bSend*/) {}
    // CMainRole.Init: loads the local save into the role.
    virtual void Init() {}
    virtual void CheckData() {}
    // CMainRole.ClearCharData: with bDelSaveFile the save is set aside.
    virtual void ClearCharData(bool /*bDelSaveFile*/) {}
    // CharInfo.Clear: the data blocks emptied, the file untouched.
    virtual void ClearCharInfo() {}
    // RWCharData: parks the save under the old account, restores a parked
    // save of the new one (true when there was one), and keeps at most nMax
    // parked saves. The base uses the game's save folder.
    virtual bool ChangOldDataName(const std::string& strOldAccount, std::int64_t lTime, std::int32_t nServer);
    virtual bool FindNewDataName(const std::string& strAccount, std::int32_t nServer);
    virtual void CheckFileCount(std::int32_t nMax);
    // RWCharData.StopSaving: the save on the device is left as it is.
    virtual void StopSaving();

    // --- GameMain
    virtual void CreateLocalPlayer_NotEnter() {}
    virtual void EnterScene_Before() {}
    virtual void EnterMainCity(bool /*bFirst*/, bool /*bDirect*/) {}
    virtual void Clean(bool /*bNative*/) {}
    // The static main role dropped after a log-out.
    virtual void DropMainRole() {}
    // GameFrame.SendExitMsg: the map and position stored, the exit save run.
    virtual void SendExitMsg() {}
    // GameTaskCountMgr exists (the play-time counter needs it).
    virtual bool HasTaskCountMgr() { return false; }
    // The ClearAll of the game clock, task counts, quests, achievements and
    // map plots, and LevelRewardData.ClearGiftData(true).
    virtual void ClearAllManagers() {}
};
