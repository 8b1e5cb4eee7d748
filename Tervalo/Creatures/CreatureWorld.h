#pragma once
// The creature lookup over the kind managers, and what the creature base
// still asks of the layer above it: the go-through guard, a slot the scene
// scripts fill at start-up (an empty slot adds nothing). The main role is
// the player manager's master. The game state, the running fight and the
// current map are read from GameState, and a side's turn is released there;
// the block grid is the scene manager's and the camera's freeze the main
// camera's, asked directly.

#include <cstdint>
#include <functional>
#include <memory>
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Core/HubRow.h"

class CBiology;
class DynamicEntity;

struct CreatureWorld {
    // Adds the go-through guard (a scene component of a higher layer) to the
    // model's scene object, or finds the one there, and initialises it.
    HubRow<void(CBiology& creature, DynamicEntity& model)> addGoThroughCheck{"CreatureWorld.addGoThroughCheck"};
    // ---- NPCs and scene actors
    // ---- items on the ground and world input
    // ---- monsters and the monster manager

    static CreatureWorld& Slots() {
        static CreatureWorld slots;
        return slots;
    }
    // Tests only: every slot empty.
    static void ResetToDefaults() { Slots() = CreatureWorld{}; }

    // The creature of the uid, asked of the managers in their order: the
    // players, the monsters, the NPCs, the pets, then the ground items;
    // none where no manager holds it.
    static std::shared_ptr<CBiology> FindBiology(std::uint64_t uId);
};

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] inline const bool kCreatureWorldStandingReset = ResetRegistry::Standing(&CreatureWorld::ResetToDefaults);
