#pragma once
// The logic hub ("LogicMgr" in the registry): makes and owns the screen
// registry (which it sets as the game's, where the screens find each other)
// and the battle core, keeps the player's map context and opens each game
// state's screens.
// Around each state's screens it calls the owners of the other screens, the
// roster, the main role and its position log.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HaldenEngine/Resource/ResourceLoadedCallBack.h"
#include "Stage/math/Vectors.h"
#include "HaldenEngine/Scene/CRandom.h"
#include "MapGenerator/TileMeshData.h"
#include "Stage/runtime/OrderedMap.h"
#include "Fight/CTurnBased.h"
#include "Tervalo/Creatures/tEntity_Class.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/PlayerData/CAdjustSceneInfo.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "TervaloUtil/Tables/eMapShowType.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class AllUIDefines;
class S_SceneItemPoint;
class CMapInfo;
class CBiology;
class CFightingLV2;
class CFormularData;
struct CSkillData;
class CSpecialPassivePair;
class Fight;
class CSceneMapPointPair;
class CWorldMapCfgPair;
class BattleCore;
class Logic;
struct CDropItemElement;

namespace stage {
class SceneNode;
}

class GameLogicManager : public Singleton, public InstanceHolder<GameLogicManager> {
public:
    GameLogicManager();
    ~GameLogicManager() override;

    // ---- set-up and the frame
    // Once: the registry, then the battle core with the formula table's texts.
    void InitAllLogicsData();
    // The set-up flag stands with the screen registry, which the screens
    // ask (AllUIDefines::IsHubInited).
    bool IsInited() const;
    void InitData() override {}
    // The battle core on the engine's clock, the screens, the world models,
    // the UI effects.
    void SingletonUpdate(float fTime, float fDTime) override;

    // ---- the screens
    // Null while the registry is not built.
    Logic* FindLogicModule(eAllUIs uiType) const;
    AllUIDefines* UILogic() const { return m_pAllUIDefines.get(); }
    BattleCore* FightLogic() const { return m_Fight.get(); }
    // Closes the screens and opens those of the state; the flag has no effect.
    void SwitchGameStateUI(std::int32_t state, bool bCheckBetterEquip = false);
    void SetUIVisable(eAllUIs uiType, bool bVisible);

    // ---- the map context (how the map is shown, the last flight, the
    // adventure, the outbreak and the map fight's point, row and rivals are
    // the shared state's: the hub writes them in GameState, features read
    // them there)
    std::int32_t CurMapID() const { return GameState::GetInstance().CurMapID(); }
    // Loads the battle team for a fight and shows the fog of war on
    // exploration maps (reset when coming from a fight); the role's avatar
    // of an exploration map is left to the roster.
    void SetMapShowType(eMapShowType type);

    // ---- map fights (Battle's MapFights): the running fight's count-down
    // comes to its end (GameTransitions.armFightCountDown).
    void SetCallBackFunByCountDown();

    // ---- the running fight
    // The battle core's engine; null without one. Its turn queues' commands
    // are Battle's FightTurns.
    ::Fight* RunningFight() const;

private:
    // Never read, but kept: making them shuffles both decks from the shared
    // chance source, and every later draw of the start depends on that.
    CRandom m_RandValue100{100};
    CRandom m_RandValue1000{1000};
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

    std::unique_ptr<AllUIDefines> m_pAllUIDefines;
    std::unique_ptr<BattleCore> m_Fight;
    // GuideLogic.m_bIsGuiding: the guide was shown before the switch.
    bool m_bGuideWasShown = false;
};
