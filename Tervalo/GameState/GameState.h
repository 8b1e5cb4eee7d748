#pragma once
// What the whole game shares of the running game and that the feature
// folders read: the game state, the running fight and the current map. The
// hub writes it (GameMain switches the state, the logic hub sets the map
// and makes the battle core); the features only read it, so none of them
// needs the hub for these answers. Two flags the features set and the hub
// reads stand here too: the world's input and the guide check. The hub
// keeps two more of its values here for the main role: the random
// adventure under way and the monster outbreak started.
//
// The main role is not kept here: its owner is the player manager
// (GamePlayerMgr::GetMaster in Creatures), and features ask it there. A copy
// here would be one more holder to keep in step with every way the master
// changes (made, removed, cleaned up, a fresh manager in a test), and a
// stale copy would keep a gone role alive; the owner's accessor cannot be
// stale. GameMain::MainPlayer forwards to it for the hub. The base folders
// ask whether it exists here (HasMainRole), which the player manager
// answers through its row.

#include <cstdint>
#include <optional>
#include <utility>

#include "Fight/CTurnBased.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"

#include "TervaloUtil/Tables/eMapShowType.h"
#include "Utilites/Core/HubRow.h"

class CPhalanx;
class Fight;

// The game states; GameMain takes them from here, so GameMain::eGame and
// GameState::eGame are one value.
struct GameStateKind {
    // The state machine that switches them registers under this name.
    static constexpr const char* kMachineRegistryName = "GameMain";
    enum eGameState : std::int32_t {
        eLoadGameFirstData = 0,
        eLogin = 1,
        eSelect = 2,
        eCreate = 3,
        eLoading = 4,
        eGame = 5,
        eArena = 6,
        eProbe = 7,
        eFight = 8,
        eEditor = 9,
        eTreasureHouse = 10,
        ePetProbe = 11,
        eGameStateMax = 12,
    };
};

// What the shared state asks of the player manager above it, filled by the
// manager at start-up (GamePlayerMgr::FillMainRoleRow); empty, there is no
// main role.
struct GameStateRows {
    HubRow<bool()> hasMainRole{"GameStateRows.hasMainRole"};
};

class GameState : public GameStateKind {
public:
    // One object for the process. Every creature's frame asks for it, so
    // after the first call the answer is one plain pointer read in line.
    static GameState& GetInstance() {
        if (s_kept != nullptr) [[likely]] return *s_kept;
        return MakeInstance();
    }
    // Tests only: the values of a fresh start, the row empty.
    static void ResetInstance();

    // ---- the main role (the player manager's master)
    static GameStateRows& Rows();
    // The main role exists, by the player manager's answer (false while the
    // row is empty).
    static bool HasMainRole();

    // ---- the game state (GameMain switches it)
    eGameState GetGameState() const { return m_eGameState; }
    void SetGameState(eGameState state) {
        m_eGameState = state;
        m_nChanges = NextChange();
    }
    // Moves with every SetGameState and SetCurMapID, so that a screen waiting
    // for either is woken by one comparison (AllUIDefines::WaitForGameState).
    // The numbers come from one count that a reset does not take back, so a
    // fresh state never repeats one a waiter saw.
    std::uint64_t Changes() const { return m_nChanges; }
    bool IsProbeState() const { return m_eGameState == eProbe; }

    // ---- the running fight (the battle core's engine, set by the logic hub)
    // Null without a battle core.
    ::Fight* RunningFight() const { return m_pRunningFight; }
    void SetRunningFight(::Fight* fight) { m_pRunningFight = fight; }
    // The monsters' time line of the running fight is paused; false without
    // a fight.
    bool IsFightPaused() const;
    // The running fight's phalanx; null without a fight.
    const CPhalanx* FightPhalanx() const;
    // The attack each side's turn queue handed the hub last and that is
    // being played (the hero's waits for its skill); empty once the side's
    // turn is released.
    using TurnElement = CTurnBased::CElement;
    const std::optional<TurnElement>& TurnBasedElement() const { return m_curTurnBasedElement; }
    const std::optional<TurnElement>& TurnBaseElementByMonster() const { return m_curTurnBasedElementByMonster; }
    void TurnBasedElement(const TurnElement& element) { m_curTurnBasedElement = element; }
    void TurnBaseElementByMonster(const TurnElement& element) { m_curTurnBasedElementByMonster = element; }
    // Releases the side's turn: its time line of the running fight goes on,
    // and its queue and the element played are dropped (an error without a
    // fight).
    void ResetTimeManger(bool bHero);
    // The heroes' automatic skills in the turn-based fight: the hero queue's
    // element is acted on at once (off before any; a loaded save of the
    // main role turns it off).
    bool IsAutoUseHeroSkill() const { return m_bIsAutoUseHeroSkill; }
    void IsAutoUseHeroSkill(bool v) { m_bIsAutoUseHeroSkill = v; }

    // ---- the current map and its difficulty (-1 and 0 before any)
    std::int32_t CurMapID() const { return m_nCurMapID; }
    // An exploration map's row also sets the difficulty; any other map keeps
    // the difficulty of the last exploration map.
    void SetCurMapID(std::int32_t mapId);
    std::int32_t CurDiffLevel() const { return m_nCurDiffLevel; }
    // No map and no difficulty (a logic hub made or gone).
    void ClearCurMap();
    // The current map's world-map row is an exploration map, a building
    // map; false without a row.
    bool IsOnExploreMap() const;
    bool IsOnBuildMap() const;
    // The station the current scene's block belongs to: 0 without a scene,
    // -1 without the station table.
    static std::int32_t CurStationID();
    // The current map is a ManWang map (id 1 and above).
    bool IsInManWang() const;
    // A map whose scene is generated; false for a map or scene without a row.
    static bool IsAutoGenMap(std::int32_t nMapID);
    // The treasure house's map (id 1 and above).
    static bool IsTHouseMap(std::int32_t nMapID);
    // How the current map is shown (the logic hub sets it; the main town
    // before any).
    eMapShowType MapShowType() const { return m_eMapShowType; }
    void MapShowType(eMapShowType type) { m_eMapShowType = type; }

    // ---- the adventure and the outbreak (the logic hub writes them)
    // The random adventure of the current map; below 1 none (-1 before any).
    std::int32_t CurRandAdventureID() const { return m_nCurRandAdventureID; }
    void CurRandAdventureID(std::int32_t v) { m_nCurRandAdventureID = v; }
    // A monster outbreak has started on the map (the main role raises it;
    // the hub's map fight ends it).
    bool StartBoom() const { return m_bStartBoom; }
    void StartBoom(bool v) { m_bStartBoom = v; }

    // ---- the last flight and the map fight (the logic hub writes them)
    // The map flown to last and where the role stood (a fight map's start
    // sets the position too); -1 and the origin before any.
    std::int32_t LastFlyMapID() const { return m_nLastFlyMapID; }
    void LastFlyMapID(std::int32_t v) { m_nLastFlyMapID = v; }
    const stage::Vector3& LastFlyPos() const { return m_vLastFlyPos; }
    void LastFlyPos(const stage::Vector3& v) { m_vLastFlyPos = v; }
    // The map fight's rivals (monster id to count), its map point and the
    // scene map point row it was drawn from (-1 before any).
    using MonsterTeam = stage::OrderedMap<std::int32_t, std::int32_t>;
    const MonsterTeam& CurBattleRival() const { return m_dicCurBattleRival; }
    void SetCurBattleRival(MonsterTeam team) { m_dicCurBattleRival = std::move(team); }
    std::int32_t CurMapPointID() const { return m_nCurMapPointID; }
    // A fight's result drops the map fight's point (-1).
    void CurMapPointID(std::int32_t nMapPointID) { m_nCurMapPointID = nMapPointID; }
    std::int32_t CurSceneMapPointID() const { return m_nCurSceneMapPointID; }
    void CurSceneMapPointID(std::int32_t v) { m_nCurSceneMapPointID = v; }

    // ---- the server's feature switches and the exit save
    // The switches' version, control text 1101's index 0 (0 before any
    // list), which the switch lists set (ServerSwitches); the shop shows
    // only the goods of that version or below.
    std::int32_t VersionByServerContorl() const { return m_nVersionByServerContorl; }
    void VersionByServerContorl(std::int32_t v) { m_nVersionByServerContorl = v; }
    // The exit's save is an automatic one: the save of the map is due
    // (GameLogicManager.ExitGameAutoSave; the main role's save clears it).
    bool ExitGameAutoSave() const { return m_bExitGameAutoSave; }
    void ExitGameAutoSave(bool v) { m_bExitGameAutoSave = v; }

    // ---- the world's input and the guide check
    // The world takes touches and clicks (the camera zoom holds them while
    // two fingers pinch).
    bool CanProcessInput() const { return m_bCanProcessInput; }
    void CanProcessInput(bool v) { m_bCanProcessInput = v; }
    // The HUDs check the guide when they show (a guide's last step and the
    // HUDs themselves set it; GameMain.IsCheckGuide).
    bool IsCheckGuide() const { return m_bIsCheckGuide; }
    void IsCheckGuide(bool v) { m_bIsCheckGuide = v; }

private:
    // The first call makes the object (a function-local static, which goes
    // at exit in the order of first use like the other holders) and keeps
    // its address for the in-line read.
    static GameState& MakeInstance();
    static inline GameState* s_kept = nullptr;

    eGameState m_eGameState = eLoadGameFirstData;
    std::uint64_t m_nChanges = NextChange();

    static std::uint64_t NextChange();
    std::int32_t m_nCurRandAdventureID = -1;
    bool m_bStartBoom = false;
    eMapShowType m_eMapShowType = eMapType_MainCity;
    std::int32_t m_nLastFlyMapID = -1;
    stage::Vector3 m_vLastFlyPos{0.0f, 0.0f, 0.0f};
    MonsterTeam m_dicCurBattleRival;
    std::int32_t m_nCurMapPointID = -1;
    std::int32_t m_nCurSceneMapPointID = -1;
    std::int32_t m_nVersionByServerContorl = 0;
    bool m_bExitGameAutoSave = false;
    bool m_bCanProcessInput = true;
    bool m_bIsCheckGuide = true;
    std::int32_t m_nCurMapID = -1;
    std::int32_t m_nCurDiffLevel = 0;
    ::Fight* m_pRunningFight = nullptr;
    std::optional<TurnElement> m_curTurnBasedElement;
    std::optional<TurnElement> m_curTurnBasedElementByMonster;
    bool m_bIsAutoUseHeroSkill = false;
};
