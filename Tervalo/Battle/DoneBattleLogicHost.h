#pragma once
// What the battle result screen asks of parts of the game built after it:
// the escort carts' fight target and the roster's hero cell. The base
// answers as a game without them: no cart fight to forget, the hero cells
// keep their look. The game installs its answer (DoneBattleLogicHostSlot::Set),
// tests a double.

#include <memory>

#include "Utilites/Core/HostSlot.h"

class CHero;

namespace stage {
class SceneNode;
}

class DoneBattleLogicHost {
public:
    virtual ~DoneBattleLogicHost() = default;
    // CartData.IsNeedShowCart(true) and CartData.ClearCartFightData.
    virtual void ForgetCartFight() {}
    // HeroInfoCtrl.InitHeroData(hero, false) of the cell (null: no hero).
    virtual void FillHeroCell(stage::SceneNode* /*cell*/, const std::shared_ptr<CHero>& /*hero*/) {}
};

using DoneBattleLogicHostSlot = HostSlot<DoneBattleLogicHost>;
