#pragma once
// What the fight messages ask of the battle result screen (DoneBattleLogic):
// it takes the result replies, closes a fight, removes
// the fought map point's monster, and waits for the server's answer with
// its own time-out. The base keeps nothing and waits for nothing; the game
// installs its own (DoneBattleHostSlot::Set), tests a recording double.

#include <cstdint>

#include "Utilites/Core/HostSlot.h"

class MSG_S_C_AckBattleResult;
class Msg_S_C_AckFightResult;

class DoneBattleHost {
public:
    virtual ~DoneBattleHost() = default;
    // DoneBattleLogic.AddBattleResult / AddServerFightResult.
    virtual void AddBattleResult(const MSG_S_C_AckBattleResult& /*reply*/) {}
    virtual void AddServerFightResult(const Msg_S_C_AckFightResult& /*reply*/) {}
    // m_bNeedDone: the player already pressed the close button.
    virtual bool NeedDone() { return false; }
    virtual void DoneFight() {}
    // DelMonsterMapPoint(0), and the result screen's element point number
    // (the only id of the monster that is marked removed).
    virtual void DelMonsterMapPoint(std::int32_t /*nIndex*/) {}
    virtual std::uint64_t ElementOnlyID() { return 0; }
    // m_bWaitServerResult with its timer: started at 0, or stopped (-1).
    virtual void WaitServerResult(bool /*bWait*/) {}
    // The element only id and element point number back to 0.
    virtual void ClearElement() {}
};

using DoneBattleHostSlot = HostSlot<DoneBattleHost>;
