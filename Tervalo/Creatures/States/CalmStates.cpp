#include "Tervalo/Creatures/States/CreatureStates.h"

#include "Tervalo/Creatures/ObjectState.h"

namespace creature_states {
void RegisterCalmStates() {}
}  // namespace creature_states
