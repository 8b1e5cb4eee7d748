#pragma once
// What the creature base still asks of the game above it, as slots that the
// game flow fills at start-up: the creature lookup (GameMain.FindBiology,
// over the kind managers in their order) and the hub's release of a side's
// turn. Empty slots answer "nothing": no creature. The main role is the
// player manager's master. The game state, the running fight and the current map are read
// from GameState; the block grid is the scene manager's and the camera's
// freeze the main camera's, asked directly.

#include <cstdint>
#include <functional>
#include <memory>
#include "Utilites/Core/ResetRegistry.h"

class CBiology;
class DynamicEntity;

struct CreatureWorld {
    std::function<std::shared_ptr<CBiology>(std::uint64_t uId)> findBiology;
    // GameLogicManager.ResetTimeManger.
    std::function<void(bool)> resetTimeManger;
    // Adds the go-through guard (a scene component of a higher layer) to the
    // model's scene object, or finds the one there, and initialises it.
    std::function<void(CBiology& creature, DynamicEntity& model)> addGoThroughCheck;
    // ---- NPCs and scene actors
    // ---- items on the ground and world input
    // ---- monsters and the monster manager

    static CreatureWorld& Slots() {
        static CreatureWorld slots;
        return slots;
    }
    // Tests only: every slot empty.
    static void ResetToDefaults() { Slots() = CreatureWorld{}; }

    static std::shared_ptr<CBiology> FindBiology(std::uint64_t uId) {
        return Slots().findBiology ? Slots().findBiology(uId) : nullptr;
    }
};

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] inline const bool kCreatureWorldStandingReset = ResetRegistry::Standing(&CreatureWorld::ResetToDefaults);
