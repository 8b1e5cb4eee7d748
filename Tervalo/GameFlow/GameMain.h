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

#include "HaldenEngine/Launcher/eLauncherLogType.h"
#include "HaldenEngine/Launcher/eResLoadStage.h"
#include "HaldenEngine/Resource/LoadProcessInfo.h"
#include "Stage/math/Colour.h"
#include "Stage/math/Ray.h"
#include "Stage/math/Vectors.h"
#include "Stage/physics/RayHit.h"
#include "Tervalo/GameFlow/GyroTelemetry.h"
#include "Tervalo/GameFlow/stChangeLandInfo.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Input/HotKey.h"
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
class CBiology;
class MouseState;

class GameMain : public Singleton, public InstanceHolder<GameMain>, public GameStateKind {
public:
    // It registers under its class name.
    static constexpr const char* kRegistryName = kMachineRegistryName;
    // The time-out of an enter-world request: strictly more than 5 s.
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
    void InitNineGrid();
    void InitDataBlock();
    void UnInitDataBlock();

    // ---- the start record
    // Keeps the record and copies its raw-resource, local-bundle, load-path
    // and debug-money values into GlobleConfig.
    void SetChangeLandInfo(const stChangeLandInfo& info);
    const stChangeLandInfo& GetChangeLandInfo() const { return m_stChangeLandInfo; }
    LoadProcessInfo& SceneProcessInfo() { return *m_sceneProcessInfo; }

    // ---- the loading display
    // A stage of the stage table: its text, its percent on the bar and the
    // load logo; the first call notes the time in fLastTime.
    void SetLoadInfo(eResLoadStage stage);
    // The launcher-INI mode's form: the launcher's text of the type and the
    // percent on the bar.
    void SetLoadInfo(eLauncherLogType type, float fPercent);
    const std::string& GetLoadInfo() const { return m_sceneProcessInfo->strCurInfo; }
    // The download warning panel "GameDownLoadWarm", fully shown or hidden.
    void SetGameDownLoadWarm(bool bVisible);
    float fLastTime = 0.0f;

    // ---- small operations and plain state
    void UseChannelSDK_SetMainOBJ(stage::SceneNode* obj);

    const std::vector<stage::Vector2>& RedPoints() const { return m_lstRedPoint; }
    const std::vector<stage::Vector2>& BluePoints() const { return m_lstBluePoint; }

    bool UseChannelSDK = false;
    bool IsCheckGuide() const { return GameState::GetInstance().IsCheckGuide(); }
    void IsCheckGuide(bool v) { GameState::GetInstance().IsCheckGuide(v); }
    // The dungeon monsters' camp, kept by the monster manager.
    int FBMonsterID() const;
    void FBMonsterID(int v);

    static inline bool m_bHideClient = false;

    // ---- world creatures: creation by class, lookup and clean-up
    // The main role: the player manager's master; null
    // before the login made it and after the log-out.
    static std::shared_ptr<CMainRole> MainPlayer();
    static constexpr std::uint64_t kLocalPlayerUid = 1001;
    // The map-point monsters' numbering starts again at + 1.
    static void ClearID();

    // By class; none (logged "创建角色失败") for a class without a maker or a
    // failed creation.
    std::shared_ptr<CBiology> CreateBiology(tEntity_Class eClass, std::uint64_t uId, bool bMainRole,
                                            std::uint32_t dbId);
    std::shared_ptr<CBiology> CreatePlayer(tEntity_Class eClass, std::uint64_t uId, bool bMainRole,
                                           std::uint32_t dbId);
    std::shared_ptr<CBiology> CreatePet(tEntity_Class eClass, std::uint64_t uId);
    std::shared_ptr<CBiology> CreateMonster(tEntity_Class eClass, tEntity_Class eChild, std::uint64_t uId,
                                            bool bInBattle);

    // The main role.
    void CreateLocalPlayer();
    std::shared_ptr<CBiology> CreateLocalPlayer_NotEnter();
    void EnterScene_Before(const std::shared_ptr<CBiology>& creature);

    // The placement is the creatures' (CreatureWorld::EnterScene).
    bool LeaveScene(const std::shared_ptr<CBiology>& creature);
    // Players, monsters, NPCs, pets, then world items: the first that has it
    // (CreatureWorld::FindBiology).
    std::shared_ptr<CBiology> FindBiology(std::uint64_t uId) const;
    std::shared_ptr<CBiology> FindBiologyByName(const std::string& strName) const;
    // Players, pets, world items, drop items and the pointer, then the
    // hub's other models (NPCs, plots, monsters).
    void CleanBiologyManager(bool bNative);
    void UpdateAfter(float fTime, float fDTime);

    // World operations.
    static bool IsTargetCanBeAttacked(const std::shared_ptr<CBiology>& creature, bool bShow);
    void ShieldNonNativePlayer();
    // Heals (red side, fraction above 0) or hurts (blue side, below 0) every
    // member of the running fight by the fraction of its maximum HP.
    void RestoreHP(float fFraction);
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
    void SendMapLoaded(bool bChangeMap);
    // The generic end-of-fight cut-scenes of a scene, unless the fight's
    // map point has its own.
    void PreLoadCut(std::uint32_t uSceneID);
    void DestroyPreLoadCut();
    void PreLoadResouce();
    void UnloadPreLoadResource();
    // The land's generated light first, then the holder's (GameData, which
    // the screens call).
    void SetMainLight(bool bMainCity);
    std::uint32_t OldSceneID() const { return m_uOldSceneID; }
    std::uint32_t NewSceneID() const { return m_uNewSceneID; }
    std::uint32_t OldMapID() const { return m_uOldMapID; }
    std::uint32_t NewMapID() const { return m_uNewMapID; }
    bool InitMap() const { return m_bInitMap; }
    // The cache time of a city left by a flight and of static entities on
    // exploration maps; the culling bit of layer 19; the fight's view.
    static constexpr float kCityCacheTime = 180.0f;
    static constexpr std::uint32_t kLayer19Bit = 0x80000;
    static constexpr float kFightFieldOfView = 20.0f;
    static constexpr float kExploreOrthoSize = 10.0f;

    // Map entering. The current map of the role (after login, on returns
    // to town): below 2 counts as map 1.
    void EnterMainCity(bool bFirstEnterTheWorld, bool bDirectEnterWorld);
    // The fight map of a battle, chosen from the hub's current map row.
    // A fight whose sides cannot both stand on that map's formation grid
    // (fightplacing::UnplacedSide, Battle) is refused before the map loads.
    void EnterFightMap(std::int32_t nFightMapID);
    void EnterAdventureMap(std::int32_t nAdventureMapID);
    // One warning, the tip of refused fight data (text 282), the start
    // undone as a refused one: the monster and the role stay.
    void RefuseUnplacedFight(std::int32_t nFightMap, const std::string& strSide);
    static bool IsAutoGenMap(std::int32_t nMapID) { return GameState::IsAutoGenMap(nMapID); }
    static bool IsTHouseMap(std::int32_t nMapID) { return GameState::IsTHouseMap(nMapID); }
    // Set-up of the current map's elements once the server sent them.
    void UpdateAutoGenMap();
    // The world's loaded map elements ask the generated map's things here
    // (WorldHubRows, start-up).
    static void InstallWorldRows();

    // ---- world input: mouse, keyboard and joystick
    enum eKeyHoldState : std::int32_t { KeyHold = 0, KeyDown = 1, KeyUp = 2 };
    // A keyboard move steps the direction times 3 times 0.5.
    static constexpr float kKeyMoveStep = 1.5f;
    // After a press or a release no hold event comes for this long; then one
    // comes at most this often, and none after a frame gap above 1 s.
    static constexpr float kHoldRepeat = 0.5f;
    static constexpr float kHoldGap = 1.0f;

    // The world's mouse and key bindings, once at start.
    void RegisterAllInput();
    // Dispatches by the registration's handle; false without a main role.
    bool ProcessMouseInput(MouseState& ms, const stage::Vector3& pos, float fZoom, float fTime, float fDTime);
    // Pointer events of the pointer manager at its pick position's x and z.
    bool LeftMouseHold(float fTime, float fDTime);
    bool LeftMouseUp(float fTime, float fDTime);
    bool LeftMouseDown(float fTime, float fDTime);
    bool RightMouseDown(float fTime, float fDTime);
    // The key handlers: W, A, D, S move the main role (its move_state bits),
    // Tab looks for a target, Escape clears both targets, F10 toggles the
    // sound; the other registered keys answer true.
    static bool ProcessKeyboardDown(HotKey& hk, float fTime, float fDTime);
    static bool ProcessKeyboardUp(HotKey& hk, float fTime, float fDTime);
    static bool ProcessKeyboardHold(HotKey& hk, float fTime, float fDTime);
    static void ProcessKeyBoardInputLogic(HotKey& hk, eKeyHoldState eState);
    // The entry points of an on-screen joystick: the key goes through the
    // shared binding `hot`.
    static bool JoystickModel_Down(stage::KeyCode key, float fTime, float fDTime);
    static bool JoystickModel_Hold(stage::KeyCode key, float fTime, float fDTime);
    static bool JoystickModel_Up(stage::KeyCode key, float fTime, float fDTime);
    // A key's bit in CBiology.move_state; 0 for the other keys.
    static std::int32_t MoveBitOfKey(stage::KeyCode key);
    // Tests only: the input timers back to 0.
    static void ResetInputStatics();

    std::uint32_t m_uLeftHold = 0;
    std::uint32_t m_uLeftDown = 0;
    std::uint32_t m_uLeftUp = 0;
    std::uint32_t m_uRightDown = 0;
    static inline float m_fInputValueTime = 0.0f;
    static inline float m_fNextInptuTime = 0.0f;
    static inline HotKey hot{false, false, false, stage::KeyCode::W, eKS_Up};

private:
    void LoadingStep();
    // Request 47 with the role's position; the role's loading flag clears.
    void SendMapLoader(std::int32_t nMapID);
    eGameState StateOfMapShowType();

    // Shared with the scene manager while it loads.
    std::shared_ptr<LoadProcessInfo> m_sceneProcessInfo = std::make_shared<LoadProcessInfo>();
    stChangeLandInfo m_stChangeLandInfo;
    std::vector<stage::Vector2> m_lstRedPoint;
    std::vector<stage::Vector2> m_lstBluePoint;
    GyroTelemetry m_Gyro;
    // land change
    std::uint32_t m_uOldSceneID = 0;
    std::uint32_t m_uNewSceneID = 0;
    std::uint32_t m_uOldMapID = 0;
    std::uint32_t m_uNewMapID = 0;
    bool m_bInitMap = false;
};
