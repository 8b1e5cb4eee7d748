/*
 * Each frame compares the hash of the machine's active state name with the short name hash of the
 * animator's state on layer 0, and on a difference searches the template for the state to switch
 * to.
 */
#include "Stage/script/AnimatorSync.h"

#include "Stage/anim/NameHash.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/script/ScriptMachine.h"

namespace stage {

void AnimatorSync::Register(ComponentFactory& factory) {
    if (!factory.FirstTime("AnimatorSync")) return;
    factory.Register<AnimatorSync>("script.animator_sync");
}

void AnimatorSync::OnFrame() {
    SceneNode* node = Node();
    auto* animator = node ? node->GetComponent<StateAnimator>() : nullptr;
    auto* machine = node ? node->GetComponent<ScriptMachine>() : nullptr;
    if (!animator || !machine || !machine->Template()) return;
    const std::int32_t current = animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
    // Before a state is entered the name is empty and does not count as in step, whatever its
    // hash.
    if (NameHash(machine->ActiveStateName()) == current && !machine->ActiveStateName().empty()) return;
    for (const ScriptState& s : machine->Template()->states)
        if (NameHash(s.name) == current) {
            machine->SwitchToState(s.name);
            return;
        }
}

}  // namespace stage
