#pragma once
// The game's answers to the creature states: the custom skills are the
// custom-skill manager's, the resumed move the guide's.

#include "Tervalo/Creatures/States/StateSupport.h"

class GameStateHost : public StateHost {
public:
    bool IsCustomSkill(std::int64_t skillId) override;
    bool GetCustomSkillIcon(std::int64_t skillId, std::int32_t& icon) override;
    // GuideData.ContineMove.
    void ContineMove() override;
};
