#pragma once
// What the creature base needs of the game above it, as slots that the game
// flow fills at start-up: the creature lookup (GameMain.FindBiology, over
// the kind managers in their order), the game state, the hub's fight and
// map questions. Empty slots answer "nothing": no creature, no state, not
// paused, not a ManWang map.

#include <cstdint>
#include <functional>
#include <memory>
#include "Utilites/Core/ResetRegistry.h"

class CBiology;
class CPhalanx;
class DynamicEntity;
class Fight;

struct CreatureWorld {
    std::function<std::shared_ptr<CBiology>(std::uint64_t uId)> findBiology;
    // GameMain.m_GameMainPlayer.
    std::function<std::shared_ptr<CBiology>()> findMainRole;
    // GameMain.GetGameState as its number; -1 without a game.
    std::function<std::int32_t()> gameState;
    // Fight.Pause(false): the monsters' time line of the running fight is paused.
    std::function<bool()> isFightPaused;
    // GameLogicManager.ResetTimeManger.
    std::function<void(bool)> resetTimeManger;
    // GameLogicManager.IsInManWang.
    std::function<bool()> isInManWang;
    // Adds the go-through guard (a scene component of a higher layer) to the
    // model's scene object, or finds the one there, and initialises it.
    std::function<void(CBiology& creature, DynamicEntity& model)> addGoThroughCheck;
    // GameHUDMgr.DeleteHUDEffect: the creature's floating numbers.
    std::function<void(std::uint64_t uId)> deleteHUDEffect;
    // The pointer manager's target, which follows the main role's; the
    // pointer manager installs it.
    std::function<std::shared_ptr<CBiology>()> pointerTarget;
    std::function<void(const std::shared_ptr<CBiology>&)> setPointerTarget;
    // The phalanx of the running fight (GameLogicManager.FightLogic); null
    // without a fight.
    std::function<const CPhalanx*()> fightPhalanx;
    // SceneManager.IsBlockInBlockSpace on the scene's grid of two cells per
    // unit; empty asks the scene manager.
    std::function<bool(std::int32_t x, std::int32_t z)> isBlockInBlockSpace;
    // GameMainCamera.FreezePlayerPos: the main camera holds (or lets go of)
    // the player's position at the speed and distance.
    std::function<void(bool bFreeze, float fSpeed, float fDistance)> freezePlayerPos;
    // CNpc.IsShowName: whether an NPC's plate shows its name; empty shows it.
    std::function<bool(CBiology& npc)> npcShowsName;
    // ---- NPCs and scene actors
    // ---- items on the ground and world input
    // ---- monsters and the monster manager
    // ---- fight statuses and fighter set-up
    // The running fight's engine (its formulas and time lines); null
    // without a fight.
    std::function<Fight*()> runningFight;

    static CreatureWorld& Slots() {
        static CreatureWorld slots;
        return slots;
    }
    // Tests only: every slot empty.
    static void ResetToDefaults() { Slots() = CreatureWorld{}; }

    static std::shared_ptr<CBiology> FindBiology(std::uint64_t uId) {
        return Slots().findBiology ? Slots().findBiology(uId) : nullptr;
    }
    static std::shared_ptr<CBiology> MainRole() { return Slots().findMainRole ? Slots().findMainRole() : nullptr; }
    static std::int32_t GameState() { return Slots().gameState ? Slots().gameState() : -1; }
};

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] inline const bool kCreatureWorldStandingReset = ResetRegistry::Standing(&CreatureWorld::ResetToDefaults);
