#pragma once
// The game's answers to the creature states: the custom skills are the
// custom-skill manager's. The guide's resumed move (GuideData.ContineMove)
// belongs to the guide, not built yet: until it lands that question keeps
// the base's answer, a game without a guide.

#include "Tervalo/Creatures/States/StateSupport.h"

class GameStateHost : public StateHost {
public:
    bool IsCustomSkill(std::int64_t skillId) override;
    bool GetCustomSkillIcon(std::int64_t skillId, std::int32_t& icon) override;
};
