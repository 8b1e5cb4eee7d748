#pragma once
// What the tournament's state and replies ask of the other parts of the game:
// the battle set-up's fight time limit (GameMain.FightLimitTime), the
// tournament screen's entry and game views, its challenge panel and its
// pending fight (TournamentLogic). The base does nothing and answers "hidden"; the game
// installs the screens' answers (TournHostSlot::Set), tests a recorder.

#include <cstdint>

#include "Tervalo/Records/SArenaFightDataEx.h"
#include "Utilites/Core/HostSlot.h"

class TournHost {
public:
    virtual ~TournHost() = default;

    // GameMain.FightLimitTime: the current fight's time limit in seconds.
    virtual void SetFightLimitTime(std::int32_t /*nSeconds*/) {}

    // TournamentLogic: shown, and in its in-tournament state (m_bEnterTourn).
    virtual bool IsTournamentShown() { return false; }
    virtual bool IsEnterTourn() { return false; }
    // m_bEnterTourn set, the entry view hidden and the game view shown.
    virtual void SetEnterTourn() {}
    virtual void ShowChallList(bool /*bShow*/) {}
    // The fight the server computed, kept until the countdown of nSeconds ends.
    virtual void SetPendingFight(const SArenaFightDataEx& /*sData*/, bool /*bBeFight*/, std::int64_t /*nDstDBID*/,
                                 std::int32_t /*nSeconds*/) {}
};

using TournHostSlot = HostSlot<TournHost>;
