/*
 * Reaches the node and the physics steps through machine_, which is null until
 * ScriptMachine::Build sets it.
 */
#include "Stage/script/ScriptAction.h"

#include "Stage/script/ScriptMachine.h"

namespace stage {

SceneNode* ScriptAction::Owner() const { return machine_ ? machine_->Node() : nullptr; }

void ScriptAction::RequestPhysicsSteps() {
    if (machine_) machine_->RequestPhysicsSteps();
}

}  // namespace stage
