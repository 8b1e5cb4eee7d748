#pragma once
// The game's answers to the hero recompute: the life-skill levels and the
// hunger buff are the main role's. The verified fight's server version and
// the battle's lost-fight handling keep the base's answers until their parts
// land.

#include "Tervalo/Heroes/HeroRosterHost.h"

class GameHeroRosterHost : public HeroRosterHost {
public:
    // CMainRole.GetLiveSkillLevel; 0 without a main role.
    std::int32_t GetLiveSkillLevel(std::int32_t eType) override;
    // CMainRole.GetHungryBuff; 0 without a main role.
    std::int32_t GetHungryBuff() override;
};
