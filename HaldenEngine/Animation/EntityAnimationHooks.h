#pragma once
// Fills the entity base's slots that this folder owns: the animation-event
// helper of every entity object and the state-machine templates by name.
// The start-up installs them once; tests install them where they need them.

struct EntityHooks;

class EntityAnimationHooks {
public:
    static void Install(EntityHooks& hooks);
    static void Install();
};
