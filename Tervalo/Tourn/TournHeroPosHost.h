#pragma once
// What the formation screen asks of the roster and of the roster's cells
// until they land: the heroes in a hero state, a hero by only id, and the
// head cell (HeroHeadInfoCtrl), place cell (HeroPosCtrl) and highlight
// (HeroPosExCtrl) fills. The base has no heroes and draws nothing; the game
// installs the roster's answer (TournHeroPosHostSlot::Set), tests a double.

#include <cstdint>
#include <memory>
#include <string>

#include "Tervalo/Logic/LogicCommon.h"
#include "Utilites/Core/HostSlot.h"

class CHero;

namespace stage {
class SceneNode;
}  // namespace stage

class TournHeroPosHost {
public:
    // The roster's hero states (eHeroState).
    static constexpr std::int32_t eHS_Normal = 0;
    static constexpr std::int32_t eHS_Fight = 1;
    static constexpr std::int32_t eHS_Dead = 3;

    virtual ~TournHeroPosHost() = default;

    // GameHeroMgr: the heroes in a state, in the roster's order; a hero by
    // only id (null, logged by the roster, when it lacks it).
    virtual LogicCommon::HeroList HeroesInState(std::int32_t /*nState*/) { return {}; }
    virtual std::shared_ptr<CHero> FindHero(std::int64_t /*lOnlyID*/) { return nullptr; }
    // HeroHeadInfoCtrl.InitTournHeroData and SetSelPicVisable.
    virtual void InitTournHeroData(stage::SceneNode& /*cell*/, const CHero& /*hero*/, const CHero* /*selected*/) {}
    virtual void SetSelPicVisable(stage::SceneNode& /*cell*/, bool /*bShow*/) {}
    // HeroPosCtrl.InitTournHeroInfo: the hero at the place, or the empty place.
    virtual void InitTournHeroInfo(stage::SceneNode& /*place*/, std::int32_t /*nPlace*/, const CHero* /*hero*/,
                                   const std::string& /*strName*/) {}
    // HeroPosExCtrl.SetSelect: the place's highlight.
    virtual void SetSelect(stage::SceneNode& /*place*/, bool /*bSelect*/) {}
};

using TournHeroPosHostSlot = HostSlot<TournHeroPosHost>;
