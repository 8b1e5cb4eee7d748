#pragma once
// Keeps a script machine in step with the animator of its node (component
// "script.animator_sync"): each frame, when the machine has a state named
// like the animator's current state (short name) and is not in it, the
// machine switches to that state.

#include "Stage/scene/NodeComponent.h"

namespace stage {

class ComponentFactory;

class AnimatorSync : public CopyableComponent<AnimatorSync> {
public:
    static void Register(ComponentFactory& factory);
    void OnFrame() override;
};

}  // namespace stage
