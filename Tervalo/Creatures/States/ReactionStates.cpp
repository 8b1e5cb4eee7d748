/*
 * Ties the die, dodge, strike and down ids to their creation functions; only the function
 * addresses are handed over, so no state is built here.
 */
#include "Tervalo/Creatures/States/ReactionStates.h"

#include "Tervalo/Creatures/States/CreatureStates.h"

namespace creature_states {
void RegisterReactionStates() {
    ObjectState::RegisterStateFunc(StateID_Die, &DieState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Dodge, &DodgeState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Strike, &StrikeState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Down, &DownState::StateFunc);
}
}  // namespace creature_states
