#pragma once
// Every component kind of the game, registered with a component factory
// under its class name so that documents can carry it: the UI's own
// (GameUIKinds) and each feature's, which the feature keeps in its folder
// (<Feature>UIKinds). Registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class GameKinds {
public:
    static void Register(stage::ComponentFactory& factory);
    // On the shared factory.
    static void Register();
};
