#pragma once
// What the server clock asks of the game above the engine layer: the main
// role and its stored times, the login and game-state checks, the request 94
// send path, and the managers that its one-second pass and its sixty-second
// hook drive. The game installs one implementation at start-up
// (CServerTime::SetServices); tests install a mock. Without one the clock
// behaves as if there were no main role and sends nothing.

#include <cstdint>

class IServerTimeServices {
public:
    virtual ~IServerTimeServices() = default;

    // --- the main role (GameMain.m_GameMainPlayer) and the login state
    virtual bool HasMainRole() = 0;
    // LoginNet.m_bDataLoaded: the player's data arrived after login.
    virtual bool IsDataLoaded() = 0;
    // GameMain.GetGameState() == eLogin.
    virtual bool IsLoginState() = 0;

    // --- the network: create request 94 and queue it on connection 0 with
    // the request-cache check on (MsgMgr.InsertMsg(msg, 0, true)).
    virtual void SendReqServerTime() = 0;

    // --- the one-second pass
    virtual void CheckAllAlert() = 0;                             // UIUpdate.CheckAllAlert
    virtual void RefeashUI(bool bInitTime) = 0;                   // UIUpdate.RefeashUI
    virtual void GameTimeAddTime(float fDTime, bool bInitTime) = 0;  // GameTime.AddTime
    virtual void AddOnlineToday(float fDTime) = 0;                // GameHeroMgr.AddOnlineToday
    virtual void CheckSave() = 0;                                 // UIUpdate.CheckSave

    // --- the sixty-second hook: GameHeroMgr.CheckHungry
    virtual void CheckHungry() = 0;

    // --- the main role's services (called only while HasMainRole() is true)
    virtual void CheckMoneyChangeTime(bool bSend, float fDTime) = 0;  // CMainRole.CheckMoneyChangeTime
    virtual void InitStatusTime() = 0;                                // CMainRole.InitStatusTime
    virtual std::int64_t GetRoleTime(int eTimeType) = 0;              // CMainRole.GetTime
    // Stores a time of the role without sending it to the server.
    virtual void SetRoleTimeNoSend(int eTimeType, std::int64_t lTime) = 0;
    virtual std::int64_t GetOnlyID() = 0;                             // CMainRole.OnlyID
    virtual void SetOnlyID(std::int64_t lID) = 0;
    virtual void ResetTaskCount() = 0;                                // GameTaskCountMgr.Reset
    virtual void SetNeedUpdateUI() = 0;                               // UIUpdate.NeedUpdateUI = true
};
