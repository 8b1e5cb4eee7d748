/*
 * Ties the IDs of the control states to the factories of their classes; the states themselves are
 * built later, one creature at a time.
 */
#include "Tervalo/Creatures/States/CreatureStates.h"

#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Creatures/States/AutoState.h"
#include "Tervalo/Creatures/States/BattleIngState.h"
#include "Tervalo/Creatures/States/BlowState.h"
#include "Tervalo/Creatures/States/BornState.h"
#include "Tervalo/Creatures/States/ManualState.h"
#include "Tervalo/Creatures/States/RevingState.h"
#include "Tervalo/Creatures/States/RidingState.h"
#include "Tervalo/Creatures/States/WeaponState.h"

namespace creature_states {
// The ID given here has to agree with the class's own m_StateID, as with Auto and AutoState.
// Otherwise a request for one ID would yield a state that reports another.
void RegisterControlStates() {
    ObjectState::RegisterStateFunc(StateID_BattleIng, &BattleIngState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Auto, &AutoState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Riding, &RidingState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Weapon, &WeaponState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Reving, &RevingState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Blow, &BlowState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Born, &BornState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Manual, &ManualState::StateFunc);
}
}  // namespace creature_states
