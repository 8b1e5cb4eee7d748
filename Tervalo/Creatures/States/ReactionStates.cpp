#include "Tervalo/Creatures/States/CreatureStates.h"

#include "Tervalo/Creatures/ObjectState.h"

namespace creature_states {
void RegisterReactionStates() {}
}  // namespace creature_states
