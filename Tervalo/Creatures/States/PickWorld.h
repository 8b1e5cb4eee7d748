#pragma once
// What the pick state needs of the ground items and of the game logic, as
// slots their owners fill at start-up: the drop-item index's pick-up
// (GameDropItemMgr.PickItem) and the search for a free point near a target
// (GameLogicManager.FindRandomPos). Empty slots pick nothing up and find no
// point.

#include <cstdint>
#include <functional>
#include <optional>

#include "Stage/math/Vectors.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Core/HubRow.h"

struct PickWorld {
    // Picks the item on the ground up: its uid, its master's id, whether the
    // pick came from walking over it, the item id and the count.
    HubRow<void(std::uint64_t uItemUid, std::uint64_t uMasterId, bool bWalkPick, std::int32_t nItemId,
                       std::int32_t nCount)> pickItem{"PickWorld.pickItem"};
    // A free point near (x, z) within the search depth; none when there is
    // no such point.
    HubRow<std::optional<stage::Vector2>(float x, float z, std::int32_t nDepth)> findRandomPos{"PickWorld.findRandomPos"};

    static PickWorld& Slots() {
        static PickWorld slots;
        return slots;
    }
    // Tests only: every slot empty.
    static void ResetToDefaults() { Slots() = PickWorld{}; }
};

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] inline const bool kPickWorldStandingReset = ResetRegistry::Standing(&PickWorld::ResetToDefaults);
