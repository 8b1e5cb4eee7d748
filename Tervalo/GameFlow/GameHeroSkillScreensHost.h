#pragma once
// The game's answer to what the hero detail skills page asks of the skill
// screens: the secret cell of a skill, the secret screen opened for the
// selected skill, and the breakthrough, forget and star screens (their
// bodies in GameSkillScreensHosts.cpp), the custom-skill detail of the skills
// page, and whether the tutorial guide runs (GuideData).

#include "Tervalo/Heroes/HeroSkillScreensHost.h"

class GameHeroSkillScreensHost : public HeroSkillScreensHost {
public:
    void FillSecretCell(stage::SceneNode& cell, const CSecretActiveInfo* info) override;
    void ShowSecretGem() override;
    void ShowTupo() override;
    void ShowDelSkill() override;
    // The skills page passes "show the base panel" as the star argument.
    void ShowLevelUpSkillSucc(bool bShow, std::int64_t lHeroOnlyID, std::int64_t lSkillID, std::int32_t nStar,
                              bool bMax) override;
    void ShowLevelUpSkillStar() override;
    bool IsGuideRunning() override;
    void ShowGuideStep() override;
    void RefreshSelSkill_Custom(CHero& hero, bool bReset) override;
    void RefreshSkillPro_Custom(const CCharSkill& skill, CHero& hero) override;
};
