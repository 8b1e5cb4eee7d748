#pragma once
// The game's answers to the animation callbacks' forwards: the fishing
// clips' ends and the tending clip reach the life-skill screen
// (LiveSkillLogic), the cooking clip's end the making screen
// (LiveSkillExLogic).

#include "Tervalo/Heroes/HeroAnim.h"

class GameHeroAnimHost : public HeroAnimHost {
public:
    void PlayFishAnimCallBack() override;
    void EndFishAnimCallBack() override;
    void GrowOpeCallBack() override;
    void CookSuccAnimCallBack() override;
};
