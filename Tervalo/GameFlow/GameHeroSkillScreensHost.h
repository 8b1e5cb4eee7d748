#pragma once
// The game's answer to what the hero detail skills page asks of the skill
// secret screens: the secret cell of a skill and the secret screen opened
// for the selected skill. The breakthrough, forget and star screens, the
// custom-skill detail and the guide keep the base answers until they land.

#include "Tervalo/Heroes/HeroSkillScreensHost.h"

class GameHeroSkillScreensHost : public HeroSkillScreensHost {
public:
    void FillSecretCell(stage::SceneNode& cell, const CSecretActiveInfo* info) override;
    void ShowSecretGem() override;
};
