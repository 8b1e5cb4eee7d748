#pragma once
// The creature lookup over the kind managers, the placement of a creature
// in the scene, the random free step near a point, and what the creature base
// still asks of the layer above it: the go-through guard, a slot the scene
// scripts fill at start-up (an empty slot adds nothing). The main role is
// the player manager's master. The game state, the running fight and the
// current map are read from GameState, and a side's turn is released there;
// the block grid is the scene manager's and the camera's freeze the main
// camera's, asked directly.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Stage/math/Vectors.h"
#include "Tervalo/Creatures/tEntity_Class.h"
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
    // Tests only: every slot empty, no placement pitch, nobody hidden.
    static void ResetToDefaults() {
        Slots() = CreatureWorld{};
        RotateInWorld = 0.0f;
        m_bHideClient = false;
        // Managers made anew after a reset may stand where the old ones
        // stood, their tables' stamps counting again from the start.
        ++tablesGeneration;
    }

    // The creature of the uid, asked of the managers in their order: the
    // players, the monsters, the NPCs, the pets, then the ground items;
    // none where no manager holds it.
    static std::shared_ptr<CBiology> FindBiology(std::uint64_t uId);
    // What FindBiology reads: each kind manager's table, by its address and
    // change stamp, and the resets so far. While the mark stands every uid
    // answers what it answered.
    struct TablesMark {
        std::array<const void*, 5> tables{};
        std::array<std::uint32_t, 5> stamps{};
        std::uint64_t generation = 0;
        friend bool operator==(const TablesMark&, const TablesMark&) = default;
    };
    static TablesMark Tables();
    // A number (never 0) that moves whenever the mark differs from the one
    // the last call saw: an asker of every frame keeps its answer while the
    // number it kept stands, one word of its own for the whole mark.
    static std::uint64_t TablesEpoch();
    static inline std::uint64_t tablesGeneration = 0;
    // By name in the same order; none for an empty name.
    static std::shared_ptr<CBiology> FindBiologyByName(const std::string& strName);

    // ---- creation by class, clean-up and world operations
    // By class; none (logged "创建角色失败") for a class without a maker or a
    // failed creation.
    static std::shared_ptr<CBiology> CreateBiology(tEntity_Class eClass, std::uint64_t uId, bool bMainRole,
                                                   std::uint32_t dbId);
    static std::shared_ptr<CBiology> CreatePlayer(tEntity_Class eClass, std::uint64_t uId, bool bMainRole,
                                                  std::uint32_t dbId);
    static std::shared_ptr<CBiology> CreatePet(tEntity_Class eClass, std::uint64_t uId);
    static std::shared_ptr<CBiology> CreateMonster(tEntity_Class eClass, tEntity_Class eChild, std::uint64_t uId,
                                                   bool bInBattle);
    // The map-point monsters' numbering starts again at + 1.
    static void ClearID();
    // Players, pets, world items, drop items and the pointer, then the
    // station's other models (NPCs, plots, monsters).
    static void CleanBiologyManager(bool bNative);
    // With a main role, the after-update of the monster, player, pet, hero
    // copy and pet copy managers; nothing calls it yet.
    static void UpdateAfter(float fTime, float fDTime);
    static bool IsTargetCanBeAttacked(const std::shared_ptr<CBiology>& creature, bool bShow);
    // Hides the other players and their pets, or shows them and the monsters.
    static void ShieldNonNativePlayer();
    static inline bool m_bHideClient = false;
    // Heals (red side, fraction above 0) or hurts (blue side, below 0) every
    // member of the running fight by the fraction of its maximum HP.
    static void RestoreHP(float fFraction);

    // The pitch every placement adds, set by the land change (60 or 0).
    static inline float RotateInWorld = 0.0f;
    // Placement: y, when not 0, is the height; false without a creature or
    // when its model set-up fails.
    static bool EnterScene(const std::shared_ptr<CBiology>& creature, float x, float z, float fDir, float fHeight,
                           float fUpAngle, float fVerifyHeight, float y);
    // On a block of the scene's grid, at height 0.
    static bool EnterScene(const std::shared_ptr<CBiology>& creature, std::int32_t nBlockX, std::int32_t nBlockY,
                           float fDir);
    // A player's PK modes; any mode above PKMODE_PERSONAL counts as free.
    enum PKMode : std::int32_t {
        PKMODE_UnKonw = 0,
        PKMODE_NEW = 1,
        PKMODE_PEACE = 2,
        PKMODE_FREE = 3,
        PKMODE_TEAM = 4,
        PKMODE_FAMILY = 5,
        PKMODE_CAMP = 6,
        PKMODE_PERSONAL = 7,
    };
    // The PK rule, who may be attacked (the show flag has no effect): anyone
    // without the need of a target; monsters, bosses, uniques, breakable
    // items and trucks; no other kind of creature and nothing native; a
    // player by its PK mode against the main role's family or camp.
    static bool IsTargetCanPK(CBiology* creature, bool bShow, bool bNeedTarget);
    // Moves the point by (r + 0.5) x depth on x and, with a second draw, on
    // y (r in [0, 1) from the shared placement generator, GameSet); true
    // when the block there is not blocked. The point is moved in any case.
    static bool FindRandomPos(stage::Vector2& pos, float fDepth);
};

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] inline const bool kCreatureWorldStandingReset = ResetRegistry::Standing(&CreatureWorld::ResetToDefaults);
