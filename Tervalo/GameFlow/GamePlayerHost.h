#pragma once
// The game's answers to the players: whether the map is a fight map is the
// logic hub's show type, and the map type is the current scene's row of the
// scene manager; the pointer's pick is GameMain's; the custom skills are the
// custom-skill manager's. The equipment models keep the base's answers.

#include "Tervalo/Creatures/PlayerHost.h"

class GamePlayerHost : public PlayerHost {
public:
    std::optional<RayCheck> GetRayCheckResult() override;
    bool IsFightMap() override;
    std::uint32_t CurrentMapType() override;
    bool IsCustomSkill(std::int64_t skillId) override;
    std::optional<std::int32_t> CustomSkillIcon(std::int64_t skillId) override;
};
