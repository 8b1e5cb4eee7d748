/*
 * Ties the IDs of the calm states to the static StateFunc of their classes, so that ObjectState
 * can build such a state for a creature from the ID alone. Only function pointers are handed over
 * here; no state is created yet.
 */
#include "Tervalo/Creatures/States/CreatureStates.h"

#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Creatures/States/DanceState.h"
#include "Tervalo/Creatures/States/DialogState.h"
#include "Tervalo/Creatures/States/DigState.h"
#include "Tervalo/Creatures/States/EnterSceneState.h"
#include "Tervalo/Creatures/States/IdleState.h"
#include "Tervalo/Creatures/States/PickState.h"
#include "Tervalo/Creatures/States/ShakeState.h"
#include "Tervalo/Creatures/States/SitState.h"
#include "Tervalo/Creatures/States/StandState.h"

namespace creature_states {
// A new calm state needs an entry here, and it must be made before a creature first asks for that
// ID.
void RegisterCalmStates() {
    ObjectState::RegisterStateFunc(StateID_Idle, &IdleState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Dialog, &DialogState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Stand, &StandState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Pick, &PickState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Shake, &ShakeState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Dance, &DanceState::StateFunc);
    // ID and class differ in name here: EnterSceneJoy is built by EnterSceneState.
    ObjectState::RegisterStateFunc(StateID_EnterSceneJoy, &EnterSceneState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Sit, &SitState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Dig, &DigState::StateFunc);
}
}  // namespace creature_states
