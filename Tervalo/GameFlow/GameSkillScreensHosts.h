#pragma once
// The game's answers that the skill screens give the skills page and the
// hero replies: the forget, breakthrough and star screens opened from the
// page, the breakthrough screen hidden by a successful start reply, the
// star screen's success panel after a raise and the bowl's result after a
// quality raise or a make. The other questions of
// HeroSkillScreensHost keep their base answers until their screens are
// built.

#include <cstdint>

#include "Tervalo/Heroes/HeroScreenHooks.h"
#include "Tervalo/Heroes/HeroSkillScreensHost.h"

class GameTuPoHooks : public TuPoHooks {
public:
    void SetVisible(bool bShow) override;
};

class GameLevelUpSkillStarHooks : public LevelUpSkillStarHooks {
public:
    void AckSkillLvUpSucc(std::int64_t lHeroOnlyID, std::int64_t lSkillID) override;
};

class GameLevelUpSkillQualityHooks : public LevelUpSkillQualityHooks {
public:
    void AckSkillQualityLvUp(std::int64_t lSkillOnlyID) override;
    void AckEventSpeItemMake(std::int64_t lAddOnlyID) override;
};

class GameHeroSkillScreensHost : public HeroSkillScreensHost {
public:
    void ShowTupo() override;
    void ShowDelSkill() override;
    // The skills page passes "show the base panel" as the star argument.
    void ShowLevelUpSkillSucc(bool bShow, std::int64_t lHeroOnlyID, std::int64_t lSkillID, std::int32_t nStar,
                              bool bMax) override;
    void ShowLevelUpSkillStar() override;
};

namespace gameskillscreens {
// Installs the hosts and the forget reply's handler.
void Install();
}  // namespace gameskillscreens
