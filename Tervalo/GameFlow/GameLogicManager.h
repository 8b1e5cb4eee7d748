#pragma once
// The logic hub ("LogicMgr" in the registry): owns the screen registry and
// the battle core, answers every controller's lookup, keeps the player's map
// context, opens each game state's screens and plays the sound table's rows.
// What it needs of later parts goes through GameLogicHost; the state-screen
// steps other subsystems own go through GameStateSteps.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "HaldenEngine/Resource/ResourceLoadedCallBack.h"
#include "Stage/math/Vectors.h"
#include "HaldenEngine/Scene/CRandom.h"
#include "Tervalo/Creatures/tEntity_Class.h"
#include "Tervalo/GameFlow/GameStateSteps.h"
#include "Tervalo/Logic/ServerControlText.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "TervaloUtil/Tables/eMapShowType.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class AllUIDefines;
class CWorldMapCfgPair;
class FightCore;
class GameLogicHost;
class Logic;
class UIEffectCtrl;

namespace stage {
class SceneNode;
}

class GameLogicManager : public Singleton, public InstanceHolder<GameLogicManager> {
public:
    // The sound handle of nothing played.
    static constexpr std::uint32_t kNoSound = 0xFFFFFFFFu;

    GameLogicManager();
    ~GameLogicManager() override;

    // The later parts of the game it calls; null installs the base.
    static void SetHost(std::shared_ptr<GameLogicHost> host);
    static GameLogicHost& Host();
    GameStateSteps& Steps() { return m_steps; }

    // ---- set-up and the frame
    // Once: the registry, then the battle core with the formulas.
    void InitAllLogicsData();
    bool IsInited() const { return m_bInited; }
    void IsInited(bool v) { m_bInited = v; }
    void InitData() override {}
    // The battle core on the engine's clock, the screens, the world models,
    // the UI effects.
    void SingletonUpdate(float fTime, float fDTime) override;

    // ---- the screens
    // Null while the registry is not built.
    Logic* FindLogicModule(eAllUIs uiType) const;
    AllUIDefines* UILogic() const { return m_pAllUIDefines.get(); }
    FightCore* FightLogic() const { return m_Fight.get(); }
    // Closes the screens and opens those of the state; the flag has no effect.
    void SwitchGameStateUI(std::int32_t state, bool bCheckBetterEquip = false);
    void SetUIVisable(eAllUIs uiType, bool bVisible);
    void SetUIAllVisible(bool, Logic*, bool) {}
    bool IsUnControlledLogic(Logic*) const { return false; }
    void InitLogic(const char* strRootName, Logic& logic);
    const std::string& NowOpenUINmae() const { return m_strNowOpenUIName; }
    void NowOpenUINmae(std::string name) { m_strNowOpenUIName = std::move(name); }
    bool ExitGameAutoSave() const { return m_bExitGameAutoSave; }
    void ExitGameAutoSave(bool v) { m_bExitGameAutoSave = v; }
    // Widget events as if the user had made them (the tutorial guide).
    void SimulationButtonEventFromGameObject(stage::SceneNode* obj, const std::string& strType, bool bFlag);
    void SimulationButtonDragEventFromGameObject(stage::SceneNode* source, stage::SceneNode* target,
                                                 const std::string& strType);
    void SetLayer(stage::SceneNode* obj, int layer, const std::vector<stage::SceneNode*>& children);
    // UI effect controllers add and remove themselves.
    void AddEffect(UIEffectCtrl* effect) { listEffects.push_back(effect); }
    void RemoveEffect(UIEffectCtrl* effect);
    bool HasEffect(const UIEffectCtrl* effect) const;

    // ---- sounds and small helpers
    // The row's resource through the sound manager; kNoSound without a row
    // or with a resource id below 1.
    std::uint32_t PlaySound(std::int32_t nSoundID, const ResourceLoadedCallBack& notify, bool bLoop, float fVolume);
    void InitAllHeroDefend() {}

    // ---- the server's feature switches (control texts 1101 and 1111)
    // Both lists add to one map, where an index keeps its first value; the
    // first list then sets the switches' holders and refreshes the screens,
    // the second sets the first and second open flags from 21 and 22.
    void ParseVersionByServerContorl(std::string_view text);
    void ParseVersionByServerContorlEx(std::string_view text);
    // Before any list every switch but 0 reads 999 (on); after one, a
    // switch the server left out reads 0.
    std::int32_t GetVersionInfo(std::int32_t index) const;
    std::int32_t VersionByServerContorl() const { return m_nVersionByServerContorl; }
    void VersionByServerContorl(std::int32_t value) { m_nVersionByServerContorl = value; }
    void RefreshShowOtherUI();
    // The gyroscope's control text (1113), for GameMain's telemetry.
    void ParseGyroConfig(std::string_view text);

    // ---- the map context
    std::int32_t CurMapID() const { return m_nCurMapID; }
    // An exploration map's row also sets the difficulty.
    void SetCurMapID(std::int32_t mapId);
    std::int32_t CurDiffLevel() const { return m_nCurDiffLevel; }
    eMapShowType MapShowType() const { return m_eMapShowType; }
    // Loads the battle team for a fight, changes the role's avatar for types
    // 1 to 4 and shows the fog of war on exploration maps.
    void SetMapShowType(eMapShowType type);
    std::int32_t LastFlyMapID() const { return m_nLastFlyMapID; }
    void LastFlyMapID(std::int32_t v) { m_nLastFlyMapID = v; }
    const stage::Vector3& LastFlyPos() const { return m_vLastFlyPos; }
    void LastFlyPos(const stage::Vector3& v) { m_vLastFlyPos = v; }
    std::int32_t CurRandAdventureID() const { return m_nCurRandAdventureID; }
    void CurRandAdventureID(std::int32_t v) { m_nCurRandAdventureID = v; }
    bool StartBoom() const { return m_bStartBoom; }
    void StartBoom(bool v) { m_bStartBoom = v; }

    // ---- world models, unique ids and world helpers
    // The other models of a town station or an exploration map: the
    // map-point creatures, the station's task monsters and the growing
    // plots. UpdateOtherModel is the per-frame station check.
    void UpdateOtherModel();
    void LoadOtherModel();
    // The NPCs, the growing plots and the monsters, each with the flag.
    void ClearOtherModel(bool bNative);
    void CreateTaskMonster(std::int32_t nStationID);
    void LoadGrowModel(std::int32_t nStationID);
    bool EnterGame() const { return m_bEnterGame; }
    void EnterGame(bool v) { m_bEnterGame = v; }
    // The unique id of a world object by its class; 0 for a class without
    // a rule. Monsters count on GlobleConfig.m_nMonsterOnlyIDStart, traps
    // and trucks on one shared m_nTrapOnlyIDStart.
    std::uint64_t CreateOnlyID(tEntity_Class eClass, bool bIsEntity, std::uint64_t id) const;
    // map x 100 + the raised monster counter, in 32-bit signed arithmetic
    // with wrap-around, then widened.
    static std::uint64_t NextMonsterOnlyID(std::int32_t nMapID);
    CRandom& RandValue100() { return m_RandValue100; }
    CRandom& RandValue1000() { return m_RandValue1000; }
    CRandom& RandValue10000() { return m_RandValue10000; }
    // The server's move speed as the client's: speed x 120, truncated.
    static std::uint16_t GetChangeClientMove(float fSpeed);
    // The unit direction of an angle in degrees on the ground plane.
    static void GetAngleTo2D(float fAngle, float& x, float& y);
    // One point per equal sector, at 0.1 to 1 times the radius.
    static std::vector<stage::Vector2> GenRandomPointInCircle(float fRadius, std::int32_t nCount);
    // Moves the position by a random step up to depth; true when its block
    // is free.
    static bool FindRandomPos(stage::Vector2& pos, float fDepth);
    bool IsInManWang() const;
    void InitProIDFindLV1Attr() {}
    void InitProIDFindLV2Attr() {}
    // The tag of the hand-placed points whose strongholds belong to one
    // difficulty (the name holds "Map{level}").
    static constexpr const char* kMapPointTag = "MapPoint";
    static constexpr const char* kStrongholdName = "Stronghold";

private:
    // world models
    void DeactivateOtherStrongholds(std::int32_t nDiffLevel);
    bool m_bEnterGame = false;
    CRandom m_RandValue100{100};
    CRandom m_RandValue1000{1000};
    CRandom m_RandValue10000{10000};
    void OpenStateScreens(std::int32_t state);
    void OpenGame();
    void OpenProbe();
    void OpenFight();
    void OpenTreasureHouse(bool bTreasureHouse);
    void CloseWithPlot();
    void ReqTHouseData();
    void PlaceMainRole(bool bGame);
    void UIPhotoLight();
    bool ChangeTo(eAllUIs from, eAllUIs to);
    static std::shared_ptr<const CWorldMapCfgPair> WorldMapRow(std::int32_t mapId);

    std::vector<UIEffectCtrl*> listEffects;
    bool m_bInited = false;
    std::unique_ptr<AllUIDefines> m_pAllUIDefines;
    std::unique_ptr<FightCore> m_Fight;
    eMapShowType m_eMapShowType = eMapType_MainCity;
    std::int32_t m_nCurMapID = -1;
    std::int32_t m_nCurDiffLevel = 0;
    std::int32_t m_nLastFlyMapID = -1;
    stage::Vector3 m_vLastFlyPos{0.0f, 0.0f, 0.0f};
    std::int32_t m_nCurRandAdventureID = -1;
    bool m_bStartBoom = false;
    bool m_bExitGameAutoSave = false;
    std::string m_strNowOpenUIName;
    // GuideLogic.m_bIsGuiding: the guide was shown before the switch.
    bool m_bGuideWasShown = false;
    GameStateSteps m_steps;
    ServerControlText::VersionMap m_dicVersionByServerContorl;
    std::int32_t m_nVersionByServerContorl = 0;
};
