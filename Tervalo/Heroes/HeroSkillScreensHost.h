#pragma once
// What the skills page of the hero detail screen and the learn-skill screen
// ask of the skill screens that come after them: the secret cell, the
// secret, breakthrough, forget and star screens, the custom-skill detail and
// the guide. The base answers as a game without them: nothing opens,
// nothing is drawn, no guide runs. The game installs its answer
// (HeroSkillScreensHostSlot::Set), tests a double.

#include <cstdint>

#include "Utilites/Core/HostSlot.h"

class CCharSkill;
class CHero;
class CSecretActiveInfo;

namespace stage {
class SceneNode;
}

class HeroSkillScreensHost {
public:
    virtual ~HeroSkillScreensHost() = default;
    // SecretLvUpCtrl of the cell (added when missing) shows the record, or
    // none for null.
    virtual void FillSecretCell(stage::SceneNode& /*cell*/, const CSecretActiveInfo* /*info*/) {}
    // SkillSecretLogic.ShowSecretGem for the selected skill.
    virtual void ShowSecretGem() {}
    // TuPoLogic.ShowTupo.
    virtual void ShowTupo() {}
    // DeleteSkillLogic.ShowDelSkill.
    virtual void ShowDelSkill() {}
    // LevelUpSkillStarLogic: its result view for the top star, and the screen itself.
    virtual void ShowLevelUpSkillSucc(bool /*bShow*/, std::int64_t /*lHeroOnlyID*/, std::int64_t /*lSkillID*/,
                                      std::int32_t /*nStar*/, bool /*bMax*/) {}
    virtual void ShowLevelUpSkillStar() {}
    // The custom-skill detail of the skills page.
    virtual void RefreshSelSkill_Custom(CHero& /*hero*/, bool /*bReset*/) {}
    virtual void RefreshSkillPro_Custom(const CCharSkill& /*skill*/, CHero& /*hero*/) {}
    // GuideData: the tutorial guide runs.
    virtual bool IsGuideRunning() { return false; }
    // GuideData.ShowGuideStep(false, false): the guide shows its current step.
    virtual void ShowGuideStep() {}
};

using HeroSkillScreensHostSlot = HostSlot<HeroSkillScreensHost>;
