#pragma once
// What the pointer on the world asks of the game flow and of other parts:
// the pick under the pointer (GameMain.ProcessRayCheck and its result), the
// input focus, the fight questions about a creature and the large map. The
// base picks nothing but the players' pick (CPlayer::CurrentPick), has
// no UI focus and no fight; the game installs its own
// (WorldInputHostSlot::Set), tests a double. The NPC manager's talk is
// asked directly.

#include <memory>
#include <optional>

#include "Stage/math/Vectors.h"
#include "Utilites/Core/HostSlot.h"

class CBiology;

class WorldInputHost {
public:
    // GameMain.PickResult: where the pointer's ray met the world.
    struct Pick {
        stage::Vector3 point{0.0f, 0.0f, 0.0f};
        bool hitTerrain = false;
        // bPickCreature, and the creature picked (an NPC or a collection point).
        bool pickCreature = false;
        std::shared_ptr<CBiology> creature;
    };

    virtual ~WorldInputHost() = default;
    // GameMain.ProcessRayCheck: picks again under the pointer.
    virtual void ProcessRayCheck() {}
    // GameMain.GetRayCheckResult: none when the pick is not valid. The base
    // answers the players' pick, without a creature.
    virtual std::optional<Pick> GetRayCheckResult();
    // GameMain.IsFocusInUI.
    virtual bool IsFocusInUI() { return false; }
    // GameMain.IsTargetCanBeAttacked (creature, false).
    virtual bool IsTargetCanBeAttacked(CBiology& /*creature*/) { return false; }
    // GameLogicManager.IsTargetCanPK (target, false, true).
    virtual bool IsTargetCanPK(CBiology& /*target*/) { return false; }
    // GameLogicManager.InSingleRoleFB.
    virtual bool InSingleRoleFB() { return false; }
    // BigMinimapLogic is shown with its large map open (IsShowBigMap).
    virtual bool IsShowBigMap() { return false; }
};

using WorldInputHostSlot = HostSlot<WorldInputHost>;
