#pragma once
// The game's answers to the server clock: the one-second pass's alerts,
// refreshes and save check and the redraw request are the screen updater's;
// the main role is the one the updater's host knows, the login state comes
// from the state machine and request 94 goes out through the network
// wiring; the online-time count and the hunger hook are the roster's. The day
// clock is the main role's GameTime, which reads the login's loaded mark and
// the role's stored time itself.

#include "Utilites/Time/IServerTimeServices.h"

class GameServerTimeServices : public IServerTimeServices {
public:
    bool HasMainRole() override;
    bool IsDataLoaded() override { return false; }
    bool IsLoginState() override;
    void SendReqServerTime() override;

    void CheckAllAlert() override;
    void RefeashUI(bool bInitTime) override;
    void GameTimeAddTime(float fDTime, bool bInitTime) override;
    void AddOnlineToday(float fDTime) override;
    void CheckSave() override;
    void CheckHungry() override;

    // The main role's one-second resend of finished hero-trip events.
    void CheckMoneyChangeTime(bool bSend, float fDTime) override;
    void InitStatusTime() override;
    std::int64_t GetRoleTime(int) override { return 0; }
    void SetRoleTimeNoSend(int, std::int64_t) override {}
    std::int64_t GetOnlyID() override { return 0; }
    void SetOnlyID(std::int64_t) override {}
    // The daily reset: every task counter back to 0.
    void ResetTaskCount() override;
    void SetNeedUpdateUI() override;
};
