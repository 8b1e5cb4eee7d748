#pragma once
// The script module's node kinds: script.machine, script.animator_sync and
// script.root_motion_proxy. Machines run in the component hooks of the frame
// (frame hooks in step 4, physics steps in step 3), so nothing is attached
// to the loop.

namespace stage {

class ComponentFactory;

class ScriptKinds {
public:
    static void Register(ComponentFactory& factory);
    static void Register();
};

}  // namespace stage
