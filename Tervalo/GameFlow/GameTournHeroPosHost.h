#pragma once
// The game's answer to what the tournament formation screen asks of the
// roster and its cells: the roster's state lists and lookup, the head cell
// (HeroHeadInfoCtrl), the position cell (HeroPosCtrl) and the model cell's
// highlight (HeroPosExCtrl), each attached to the widget when missing.

#include "Tervalo/Tourn/TournHeroPosHost.h"

class GameTournHeroPosHost : public TournHeroPosHost {
public:
    LogicCommon::HeroList HeroesInState(std::int32_t nState) override;
    std::shared_ptr<CHero> FindHero(std::int64_t lOnlyID) override;
    void InitTournHeroData(stage::SceneNode& cell, const CHero& hero, const CHero* selected) override;
    void SetSelPicVisable(stage::SceneNode& cell, bool bShow) override;
    void InitTournHeroInfo(stage::SceneNode& place, std::int32_t nPlace, const CHero* hero,
                           const std::string& strName) override;
    void SetSelect(stage::SceneNode& place, bool bSelect) override;
};
