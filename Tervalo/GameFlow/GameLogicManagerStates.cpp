// The logic hub's state switch: which screens each game state closes and
// opens, and what the owners of the other screens, the roster and the main
// role do around them, in their order.

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/render/LightSource.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/GameFlow/BattleCore.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Rank/PaTaLogic.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/Town/THouseData.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The main town HUD's root, shown in town and hidden on the maps and in battle.
void HudRootVisible(bool bVisible) {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->SetRootVisible(bVisible);
}

void CheckVisitModel() {
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->CheckVisitModel();
}

void CheckEnterWorld() {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->CheckEnterWorld(false);
}

void ShowPetAndChampion() {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) {
        role->CheckShowPetModel();
        role->CheckShowTournTopOneEffect();
    }
}

// A fight the core still runs is ended on the battle screen.
void SetFightOver(const BattleCore* fight) {
    if (fight == nullptr || fight->IsFightOver()) return;
    if (MainBattleLogic* screen = MainBattleLogic::GetInstance()) screen->SetFightOver();
}

void ShowDropTips() {
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->ShowDropTips();
}

// The exploration HUD's tips queued while another screen covered it.
void ShowFullExploreTips() {
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ShowFullExploreTips();
}

void ShowGuideEffect() {
    if (GuideLogic* guide = GuideLogic::GetInstance()) guide->ShowGuideEffet();
}

// Back in the main city no arena fight runs, and a tower battle brings the
// tower screen back.
void ClearArenaAndTower() {
    ArenaFightMgr::Instance().IsArenaFight(false);
    if (PaTaLogic* tower = PaTaLogic::GetInstance()) tower->ShowAfterBattle();
}

// The won map plot closes when the game screens come back.
void ShowMapPlot() {
    MapPlotMgr& plots = MapPlotMgr::GetInstance();
    if (plots.IsNeedShowMapPlot()) plots.ShowOutPlot();
}

}  // namespace

void GameLogicManager::SwitchGameStateUI(std::int32_t state, bool /*bCheckBetterEquip*/) {
    DebugCustom::Log("SwitchGameStateUI 1");
    if (!LoginNet::GetInstance().IsReLogining() && m_pAllUIDefines) {
        Logic* guide = FindLogicModule(eUI_Guide);
        m_bGuideWasShown = guide != nullptr && guide->IsShow();
        m_pAllUIDefines->CloseAllUI();
    }
    DebugCustom::Log("SwitchGameStateUI 2");
    OpenStateScreens(state);
}

void GameLogicManager::OpenStateScreens(std::int32_t state) {
    switch (state) {
        case GameMain::eLogin:
            if (Logic* login = FindLogicModule(eUI_Login)) {
                DebugCustom::Log("SwitchGameStateUI 3");
                login->SetVisible(true);
                DebugCustom::Log("SwitchGameStateUI 4");
            }
            break;
        case GameMain::eCreate:
            GameMain::GetInstance().CloseLogo();
            ChangeTo(eUI_Login, eUI_Create);
            UIPhotoLight();
            break;
        case GameMain::eLoading:
            if (LoginNet::GetInstance().IsReLogining()) break;
            ChangeTo(eUI_HeroBattle, eUI_LoadingMap);
            SetUIVisable(eUI_CommonMoney, false);
            if (stage::LightSource* light = GameData::GetInstance().GetGameMainLight();
                light != nullptr && !light->Node()->ActiveSelf()) {
                light->Node()->SetActive(true);
            }
            break;
        case GameMain::eGame: OpenGame(); break;
        case GameMain::eProbe: OpenProbe(); break;
        case GameMain::eFight: OpenFight(); break;
        case GameMain::eTreasureHouse: OpenTreasureHouse(true); break;
        case GameMain::ePetProbe: OpenTreasureHouse(false); break;
        case GameMain::eGameStateMax: DebugCustom::Log("该状态下不需要切换UI显示"); break;
        default: break;
    }
}

void GameLogicManager::OpenGame() {
    PlaceMainRole(true);
    HudRootVisible(true);
    CheckVisitModel();
    SetUIVisable(eUI_CommonMoney, true);
    CheckEnterWorld();
    ChangeTo(eUI_Login, eUI_GameMain);
    GameHeroMgr::Instance().CheckAllDeath();
    SetFightOver(m_Fight.get());
    GameHeroMgr::Instance().SetFullHP();
    // Towns and maps run at the normal speed; a battle at the role's own.
    RoleLogicCommon::CheckTimeScale(false);
    ShowDropTips();
    GameHeroMgr::Instance().ShowHeroLevelUpTips();
    if (m_bGuideWasShown) {
        m_bGuideWasShown = false;
        SetUIVisable(eUI_Guide, true);
        ShowGuideEffect();
    }
    UIPhotoLight();
    ShowPetAndChampion();
}

void GameLogicManager::OpenProbe() {
    RoleLogicCommon::CheckTimeScale(false);
    ChangeTo(eUI_LoadingMap, eUI_MainProbe);
    GameHeroMgr::Instance().ShowHeroLevelUpTips();
    ShowFullExploreTips();
    if (GameState::GetInstance().CurRandAdventureID() < 1) GameHeroMgr::Instance().CheckAllDeath();
    SetFightOver(m_Fight.get());
    CheckVisitModel();
    if (DoneBattleLogic* result = DoneBattleLogic::GetInstance()) result->ShowLeaveTalk(CurMapID());
    ShowPetAndChampion();
    CloseWithPlot();
}

void GameLogicManager::OpenFight() {
    ChangeTo(eUI_LoadingMap, eUI_MainBattle);
    RoleLogicCommon::CheckTimeScale(true);
    CloseWithPlot();
}

// The closing steps of exploration and battle.
void GameLogicManager::CloseWithPlot() {
    HudRootVisible(false);
    LoginNet::GetInstance().IsReLogining(false);
    ShowMapPlot();
    UIPhotoLight();
}

// The treasure house, or without its data steps the pet map.
void GameLogicManager::OpenTreasureHouse(bool bTreasureHouse) {
    if (bTreasureHouse) ReqTHouseData();
    PlaceMainRole(false);
    ChangeTo(eUI_LoadingMap, bTreasureHouse ? eUI_MainTreasure : eUI_MainPetMap);
    HudRootVisible(false);
    LoginNet::GetInstance().IsReLogining(false);
    RoleLogicCommon::CheckTimeScale(false);
    UIPhotoLight();
    if (bTreasureHouse) THouseData::Instance().InitPlayerData();
    ShowPetAndChampion();
}

// The treasure house's data, before its screens open.
void GameLogicManager::ReqTHouseData() { MainTreasureNet::Instance().ReqTHouseOpe(eTHOT_ReqData, 0); }

void GameLogicManager::PlaceMainRole(bool bGame) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    if (!role) return;
    const std::shared_ptr<const CWorldMapCfgPair> row = WorldMapRow(CurMapID());
    std::int32_t mapId = 0;
    stage::Vector2 pos(0.0f, 0.0f);
    const char* tag = "SwitchGameStateUI-ChangeMapIDAndPos3";
    if (row) {
        mapId = CurMapID();
        pos = stage::Vector2(row->m_fBronPointX, row->m_fBronPointY);
        tag = "SwitchGameStateUI-ChangeMapIDAndPos2";
        if (bGame && row->IsMainCity()) {
            // The base block's saved position (x, z), where the role left the city.
            if (const BaseDataInfo* base = role->GetCharInfo().m_baseinfo) {
                if (base->m_vecPos.x != 0.0f || base->m_vecPos.z != 0.0f) pos = {base->m_vecPos.x, base->m_vecPos.z};
            }
            tag = "SwitchGameStateUI-ChangeMapIDAndPos1";
        }
    }
    role->ChangeMapIDAndPos(mapId, pos.x, 0.0f, pos.y);
    LogicCommonNet::ReqChangeMainRolePos(tag, stage::Vector3(pos.x, 0.0f, pos.y));
    if (row && bGame && row->IsMainCity()) ClearArenaAndTower();
}

void GameLogicManager::UIPhotoLight() { GameData::GetInstance().SetUIPhotoLight(CommonXML::Instance().m_fUIPhotoLight); }

bool GameLogicManager::ChangeTo(eAllUIs from, eAllUIs to) {
    return m_pAllUIDefines && m_pAllUIDefines->ChangeTo(from, to);
}
