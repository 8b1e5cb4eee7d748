#pragma once
// The game's answers to the hero recompute: the life-skill levels and the
// hunger buff are the main role's, the fight server's version the verified
// fight manager's. The battle's lost-fight handling keeps the base's answer
// until the battle result lands.

#include "Tervalo/Heroes/HeroRosterHost.h"

class GameHeroRosterHost : public HeroRosterHost {
public:
    // CMainRole.GetLiveSkillLevel; 0 without a main role.
    std::int32_t GetLiveSkillLevel(std::int32_t eType) override;
    // CMainRole.GetHungryBuff; 0 without a main role.
    std::int32_t GetHungryBuff() override;
    // ServerFightMgrEx.GetFightServerVer (entry 1110's settings text).
    std::int32_t GetFightServerVer() override;
};
