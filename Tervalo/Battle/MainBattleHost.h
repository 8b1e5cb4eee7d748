#pragma once
// What the battle screen asks of the tutorial guide: may
// the fight-speed step of the guide run, and the guide's check for a
// screen. The base answers as a game without a guide; the game installs its
// answer (MainBattleHostSlot::Set), tests a double.

#include <cstdint>

#include "Utilites/Core/HostSlot.h"

class MainBattleHost {
public:
    // GuideData.eType_FightSpeed and eGuideType_GameMain.
    static constexpr std::int32_t eType_FightSpeed = 7;
    static constexpr std::int32_t eGuideType_GameMain = 1;

    virtual ~MainBattleHost() = default;
    // GuideData.IsCanGuideFightSpeed.
    virtual bool IsCanGuideFightSpeed(std::int32_t /*nType*/) { return false; }
    // GuideData.CheckGuide.
    virtual void CheckGuide(std::int32_t /*nGuideType*/) {}
};

using MainBattleHostSlot = HostSlot<MainBattleHost>;
