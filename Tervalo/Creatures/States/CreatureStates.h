#pragma once
// The concrete creature states register their factories in the state table
// (ObjectState::RegisterStateFunc) through these, one per family; the
// table's RegisterAllStateFunc calls them all once at start-up.

namespace creature_states {
// Walking a grid path, letting the navigation agent walk, following.
void RegisterMovementStates();
// Idling, standing, talking, picking, dancing, sitting, digging, the entrance pose.
void RegisterCalmStates();
// The hit reaction, the dodge, death and being knocked down.
void RegisterReactionStates();
// The AI hand-over, battle readiness, weapon switch, mounts, throws, birth, manual control.
void RegisterControlStates();
// A skill's guide, its cast and the recovery after it.
void RegisterAttackStates();
}  // namespace creature_states
