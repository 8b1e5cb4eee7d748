// The logic hub's state switch: which screens each game state closes and
// opens, and the steps around them in their order.

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/render/LightSource.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/GameFlow/FightCore.h"
#include "Tervalo/GameFlow/GameData.h"
#include "Tervalo/GameFlow/GameLogicHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/Logic.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using Step = GameStateSteps::Step;

}  // namespace

void GameLogicManager::SwitchGameStateUI(std::int32_t state, bool /*bCheckBetterEquip*/) {
    DebugCustom::Log("SwitchGameStateUI 1");
    if (!GameMain::GetInstance().IsReLogining() && m_pAllUIDefines) {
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
            if (GameMain::GetInstance().IsReLogining()) break;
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
    m_steps.Run(Step::HudRootShow);
    m_steps.Run(Step::CheckVisitModel);
    SetUIVisable(eUI_CommonMoney, true);
    m_steps.Run(Step::CheckEnterWorld);
    ChangeTo(eUI_Login, eUI_GameMain);
    m_steps.Run(Step::CheckAllDeath);
    if (m_Fight && !m_Fight->IsFightOver()) m_steps.Run(Step::SetFightOver);
    m_steps.Run(Step::SetFullHP);
    m_steps.Run(Step::CheckTimeScale);
    m_steps.Run(Step::ShowDropTips);
    m_steps.Run(Step::ShowHeroLevelUpTips);
    if (m_bGuideWasShown) {
        m_bGuideWasShown = false;
        SetUIVisable(eUI_Guide, true);
        m_steps.Run(Step::ShowGuideEffect);
    }
    UIPhotoLight();
    m_steps.Run(Step::ShowPetAndChampion);
}

void GameLogicManager::OpenProbe() {
    m_steps.Run(Step::CheckTimeScale);
    ChangeTo(eUI_LoadingMap, eUI_MainProbe);
    m_steps.Run(Step::ShowHeroLevelUpTips);
    m_steps.Run(Step::ShowFullExploreTips);
    if (m_nCurRandAdventureID < 1) m_steps.Run(Step::CheckAllDeath);
    if (m_Fight && !m_Fight->IsFightOver()) m_steps.Run(Step::SetFightOver);
    m_steps.Run(Step::CheckVisitModel);
    m_steps.Run(Step::ShowLeaveTalk);
    m_steps.Run(Step::ShowPetAndChampion);
    CloseWithPlot();
}

void GameLogicManager::OpenFight() {
    ChangeTo(eUI_LoadingMap, eUI_MainBattle);
    m_steps.Run(Step::SetBattleTimeScale);
    CloseWithPlot();
}

// The closing steps of exploration and battle.
void GameLogicManager::CloseWithPlot() {
    m_steps.Run(Step::HudRootHide);
    GameMain::GetInstance().IsReLogining(false);
    m_steps.Run(Step::ShowMapPlot);
    UIPhotoLight();
}

// The treasure house, or without its data steps the pet map.
void GameLogicManager::OpenTreasureHouse(bool bTreasureHouse) {
    if (bTreasureHouse) ReqTHouseData();
    PlaceMainRole(false);
    ChangeTo(eUI_LoadingMap, bTreasureHouse ? eUI_MainTreasure : eUI_MainPetMap);
    m_steps.Run(Step::HudRootHide);
    GameMain::GetInstance().IsReLogining(false);
    m_steps.Run(Step::CheckTimeScale);
    UIPhotoLight();
    if (bTreasureHouse) m_steps.Run(Step::InitTHouseData);
    m_steps.Run(Step::ShowPetAndChampion);
}

// The treasure house's data, before its screens open.
void GameLogicManager::ReqTHouseData() { MainTreasureNet::Instance().ReqTHouseOpe(eTHOT_ReqData, 0); }

void GameLogicManager::PlaceMainRole(bool bGame) {
    if (!GameMain::Host().HasMainRole()) return;
    GameLogicHost& host = Host();
    const std::shared_ptr<const CWorldMapCfgPair> row = WorldMapRow(m_nCurMapID);
    std::int32_t mapId = 0;
    stage::Vector2 pos(0.0f, 0.0f);
    const char* tag = "SwitchGameStateUI-ChangeMapIDAndPos3";
    if (row) {
        mapId = m_nCurMapID;
        pos = stage::Vector2(row->m_fBronPointX, row->m_fBronPointY);
        tag = "SwitchGameStateUI-ChangeMapIDAndPos2";
        if (bGame && row->IsMainCity()) {
            const stage::Vector2 saved = host.SavedMainRolePos();
            if (saved.x != 0.0f || saved.y != 0.0f) pos = saved;
            tag = "SwitchGameStateUI-ChangeMapIDAndPos1";
        }
    }
    host.ChangeMapIDAndPos(mapId, stage::Vector3(pos.x, 0.0f, pos.y));
    host.ReqChangeMainRolePos(tag, pos.x, 0.0f, pos.y);
    if (row && bGame && row->IsMainCity()) m_steps.Run(Step::ClearArenaAndTower);
}

void GameLogicManager::UIPhotoLight() { GameData::GetInstance().SetUIPhotoLight(CommonXML::Instance().m_fUIPhotoLight); }

bool GameLogicManager::ChangeTo(eAllUIs from, eAllUIs to) {
    return m_pAllUIDefines && m_pAllUIDefines->ChangeTo(from, to);
}
