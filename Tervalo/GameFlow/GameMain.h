#pragma once
// The game-state machine ("GameMain" in the registry): holds the game state
// and switches it through the logic hub's screen switch, does the
// state-dependent work of the three frame passes (the scene block before
// the update; the world managers, the hold queue and the shared logic, or
// the loading step, during it; the received frames after it), registers the
// save file's block types, and opens the login state once the start-up data
// has loaded. It calls the owners it needs (the hub, the scene manager, the
// creature managers, the main role) directly.
// Land change, creatures and world input come with the world; in the
// exploration states the frame before the update has the pointer manager
// pick under the pointer (GamePointMgr::ProcessRayCheck).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/Resource/LoadProcessInfo.h"
#include "Stage/math/Colour.h"
#include "Stage/math/Ray.h"
#include "Stage/math/Vectors.h"
#include "Stage/physics/RayHit.h"
#include "Tervalo/Verify/GyroTelemetry.h"
#include "Tervalo/GameFlow/stChangeLandInfo.h"
#include "Tervalo/GameState/GameState.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

#include "Fight/CTimeManger.h"
#include "Fight/CTurnBased.h"
#include "Stage/runtime/OrderedMap.h"
#include "Fight/FightFlags.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Creatures/tEntity_Class.h"

class CBiology;
class CItem;
class CMainRole;
class CMonster;
class CNpc;
class CPet;
class SArenaHeroInfo;

namespace stage {
class SceneNode;
}

class GameMain : public Singleton, public InstanceHolder<GameMain>, public GameStateKind {
public:
    // It registers under its class name.
    static constexpr const char* kRegistryName = kMachineRegistryName;
    // The far clip plane of the main camera back at the login.
    static constexpr float kLoginFarClip = 300.0f;
    static constexpr const char* kLogoName = "GameLogo";

    // Auto-update on; InitData. The launch chain's end opens the login
    // (OpenGameLogicUI) on the registered machine.
    GameMain();
    ~GameMain() override;

    // ---- the state
    // The state is the shared state's (GameState), which the features read.
    eGameState GetGameState() const { return GameState::GetInstance().GetGameState(); }
    // Stores the state without the screen switch (start-up and tests).
    void SetGameState(eGameState state) { GameState::GetInstance().SetGameState(state); }
    // A change stores the state and asks the hub once for the screens of the
    // new state; the current state again does nothing.
    void SwitchGameState(eGameState state);
    // What the update pass does in a state.
    static bool RunsGameMainUpdate(eGameState state);
    // Whether a state needs the scene loaded for the world to count as
    // loaded (the others count as loaded always).
    static bool NeedsSceneLoaded(eGameState state);
    // The launch chain's data-loaded callback: all XML files, the login
    // state, then the start-up's last step.
    void OpenGameLogicUI();
    bool IsWorldLoadComplete();
    // Deactivates the start screen's logo when it is there.
    void CloseLogo();
    // Back to the login: the role leaves the world, the world is cleaned
    // and unloaded, fog off and the far clip plane 300.
    void ExitGameCallBack(bool bPressedYes);
    void Clean(bool bNative);
    // The features' transitions (GameTransitions) answered by the state
    // machine and the logic hub; the composition calls it once at start-up.
    static void FillTransitions();

    // ---- the frame passes
    void InitData() override;
    void SingletonBeforeUpdate(float fTime, float fDTime) override;
    void SingletonUpdate(float fTime, float fDTime) override;
    void SingletonAfterUpdate(float fTime, float fDTime) override;
    void Update(float fTime, float fDTime);
    // The gyroscope's attitude report and its sampling step.
    void UpdateGyroInfo(float fTime, float fDTime);
    void UpdateGyroInfo();
    GyroTelemetry& Gyro() { return m_Gyro; }

    // ---- registration
    void InitDataBlock();
    void UnInitDataBlock();

    // ---- the start record
    // Keeps the record and copies its raw-resource, local-bundle, load-path
    // and debug-money values into GlobleConfig.
    void SetChangeLandInfo(const stChangeLandInfo& info);
    const stChangeLandInfo& GetChangeLandInfo() const { return m_stChangeLandInfo; }
    LoadProcessInfo& SceneProcessInfo() { return *m_sceneProcessInfo; }


    // ---- small operations and plain state
    void UseChannelSDK_SetMainOBJ(stage::SceneNode* obj);

    bool UseChannelSDK = false;

    // ---- the main role (the creatures' kinds are CreatureWorld's)
    // The player manager's master; null before the login made it and after
    // the log-out.
    static std::shared_ptr<CMainRole> MainPlayer();
    static constexpr std::uint64_t kLocalPlayerUid = 1001;
    void CreateLocalPlayer();
    std::shared_ptr<CBiology> CreateLocalPlayer_NotEnter();
    void EnterScene_Before(const std::shared_ptr<CBiology>& creature);
    // Players, monsters, NPCs, pets, then world items: the first that has it
    // (CreatureWorld::FindBiology).
    std::shared_ptr<CBiology> FindBiology(std::uint64_t uId) const;

    // ---- land change and map entering
    // Moves the main role to a scene: true only when no load was needed
    // (the role flew inside the current scene); false when refused, on a
    // missing scene row and after a load was started. times is not used;
    // y, when not 0, is the target height.
    bool ChangeLand(std::uint32_t uSceneID, float x, float z, float fDir, std::int32_t nTimes, bool bFirstEnterWorld,
                    bool bDirectEnterWorld, bool bSameMap, std::int32_t nMapID, std::int32_t nOldMapID, float y);
    // The server's flight: tiles to world units (x * 2 * tile size,
    // truncated) and the start record's scene.
    bool ChangeLandByMsg(std::int32_t nMapID, std::int32_t x, std::int32_t y);
    // The preparation: records the scene and map, caches, creatures,
    // effects, progress and camera; false without a scene row.
    bool BeforeLandChanged(std::uint32_t uSceneID, float x, float z, float fDir, std::int32_t nTimes, bool bMainCity,
                           std::int32_t nMapID);
    // The short form: record with map 0, caches, garbage; always true.
    bool BeforeLandChanged(std::uint32_t uSceneID);
    void RecordSceneID(std::uint32_t uSceneID, std::int32_t nMapID);
    void ForceClearCachedEntityBySceneType(std::uint32_t uNewSceneID, std::uint32_t uOldSceneID);
    void SetCacheTimeBySceneType(std::uint32_t uSceneID);
    // The scene manager's load callback: the after-load steps, then the
    // role's loading flag and triggering monster are cleared.
    void SceneLoadedCallBack();
    void AfterChangeLanded();
    void UnloadPreLoadResource();
    // The scenes and maps of the last land change.
    std::uint32_t OldSceneID() const { return m_uOldSceneID; }
    std::uint32_t NewSceneID() const { return m_uNewSceneID; }
    std::uint32_t OldMapID() const { return m_uOldMapID; }
    std::uint32_t NewMapID() const { return m_uNewMapID; }
    bool InitMap() const { return m_bInitMap; }
    // The cache time of a city left by a flight and of static entities on
    // exploration maps.
    static constexpr float kCityCacheTime = 180.0f;

    // Map entering. The current map of the role (after login, on returns
    // to town): below 2 counts as map 1.
    void EnterMainCity(bool bFirstEnterTheWorld, bool bDirectEnterWorld);
    // The fight map of a battle, chosen from the hub's current map row
    // (fightplacing::FightMapOf, Battle). A fight whose sides cannot both
    // stand on that map's formation grid (fightplacing::UnplacedSide) is
    // refused before the map loads.
    void EnterFightMap(std::int32_t nFightMapID);
    void EnterAdventureMap(std::int32_t nAdventureMapID);
    // Set-up of the current map's elements once the server sent them.
    void UpdateAutoGenMap();
    // The world's loaded map elements ask the generated map's things here
    // (WorldHubRows, start-up).
    static void InstallWorldRows();

private:
    void LoadingStep();
    eGameState StateOfMapShowType();

    // Shared with the scene manager while it loads.
    std::shared_ptr<LoadProcessInfo> m_sceneProcessInfo = std::make_shared<LoadProcessInfo>();
    stChangeLandInfo m_stChangeLandInfo;
    GyroTelemetry m_Gyro;
    // land change
    std::uint32_t m_uOldSceneID = 0;
    std::uint32_t m_uNewSceneID = 0;
    std::uint32_t m_uOldMapID = 0;
    std::uint32_t m_uNewMapID = 0;
    bool m_bInitMap = false;
};
