// The load chain's necessary resources: every row of the necessary-resource
// table is loaded and handed to its taker by name, the game UI last.

#include <string>
#include <utility>

#include "HaldenEngine/Animation/AnimatorControllerHelperManager.h"
#include "HaldenEngine/Animation/StateMachinesResouceManager.h"
#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "HaldenEngine/Entity/MeshCookHelperManager.h"
#include "HaldenEngine/Launcher/Launcher.h"
#include "HaldenEngine/Launcher/LauncherCfg.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "HaldenEngine/Scene/ShaderManager.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/Story/GameSceneAnimationMgr.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/CNecessaryResTable.h"
#include "TervaloUtil/Tables/CPreloadResourceTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// One string serves two lookups: a part of a row's URL in LoadNecessaryResources and the
// resource's name in RequestGameUI. A rename has to fit both, or the game UI is loaded among the
// other rows or not found when its turn comes.
constexpr const char* kGameUIName = "ui_game_main";

void OnNecessaryLoaded(const std::shared_ptr<Resource>& res) { GameLaunch::Instance().OnFirstResLoadCallBack(res); }

// The packs whose registries take them as they arrive; every other
// necessary resource is only counted.
void HandToRegistry(eNecessaryAction action, const std::shared_ptr<Resource>& res) {
    switch (action) {
        case eNecessaryAction::AnimatorCfg:
            AnimatorControllerHelperManager::GetInstance().OnAnimatorCtrlCfgResLoaded(res);
            break;
        case eNecessaryAction::MeshCook: MeshCookHelperManager::GetInstance().OnMeshCookLoaded(res); break;
        case eNecessaryAction::StateMachines:
            StateMachinesResouceManager::GetInstance().OnStateMachinesResLoaded(res);
            break;
        case eNecessaryAction::CutScene: CutSceneMgr::GetInstance().OnResourceLoaded(res); break;
        case eNecessaryAction::SceneAnimation: GameSceneAnimationMgr::GetInstance().OnResourceLoaded(res); break;
        default: break;
    }
}

}  // namespace

void GameLaunch::LoadOthers() {
    GameData::ReadAllScenesData();
    LoadNecessaryResources();
    if (CPreloadResourceTable::Instance() != nullptr) TableCommon::Instance().ParseData();
}

void GameLaunch::LoadPurchaseItems() {
    Purchase* purchase = Purchase::GetPurchaseObject();
    const std::shared_ptr<CDiamondTable>& table = CDiamondTable::Instance();
    if (purchase == nullptr || !table) return;
    for (const auto& row : table->GetDiamonList()) {
        if (row) purchase->AddProduct(row->m_strSendString);
    }
}

void GameLaunch::LoadNecessaryResources() {
    LoadPurchaseItems();
    const std::shared_ptr<CNecessaryResTable>& table = CNecessaryResTable::Instance();
    if (!table) {
        DebugCustom::LogError("failed to load necessary table");
        // Without the table the countdown starts at 1, the value at which CountNecessary would ask
        // for the game UI, so the UI is requested here directly.
        m_iNecessaryCount = m_iNecessaryTotalCount = 1;
        RequestGameUI();
        return;
    }
    std::vector<std::string> rows;
    rows.reserve(table->m_lst.size());
    for (const auto& row : table->m_lst) {
        if (row) rows.push_back(row->m_strName);
    }
    // The count is set before the loop, because a missing resource lowers it inside the loop. With
    // five rows, one of them the game UI and one missing, it goes from 5 to 4 for the missing one
    // and to 1 after the three loads, where CountNecessary requests the UI.
    m_iNecessaryCount = m_iNecessaryTotalCount = static_cast<int>(rows.size());
    // With the UI as the sole row the count is 1 from the start and CountNecessary has not run, so
    // the check after the loop makes the request. If a missing row brought the count to 1 inside
    // the loop, UILoadStep is no longer negative and the UI is not requested twice.
    bool uiRow = false;
    for (const std::string& name : rows) {
        const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(name, false);
        if (!info) {
            DebugCustom::LogError("必备资源不存在，名字：" + name);
            CountNecessary();
        } else if (info->strUrl.find(kGameUIName) != std::string::npos) {
            uiRow = true;  // the game UI loads last
        } else {
            LoadNecessaryResource(info);
        }
    }
    // Only the game UI left: no completion will ask for it.
    if (uiRow && m_iNecessaryCount == 1 && UILoadStep < 0) RequestGameUI();
}

void GameLaunch::LoadNecessaryResource(const std::shared_ptr<ResInfo>& info) {
    // The two branches exclude each other: a record marked bOnlyDownload has the mark cleared and
    // gets no URL prefix here, even in HTTP mode. Both change the record passed in, not a copy.
    if (info->bOnlyDownload) {
        info->bOnlyDownload = false;
        info->nCacheflags = 2;
    } else if (GlobleConfig::IsLoadResourceFromHttp() && Launcher::Instance().m_nPatchVer == 1) {
        info->strUrl = LauncherCfg::Instance().m_LauncherINI.strResURL + info->strUrl;
        info->bNeedAppendURL = false;
    }
    ResourceManagerFactory::LoadResource(info, &OnNecessaryLoaded);
}

void GameLaunch::RequestGameUI() {
    // Set before the load is issued, so that a callback running at once can store 1 without being
    // overwritten. Leaving the negative range also stops CountNecessary from asking again.
    UILoadStep = 0;
    const std::shared_ptr<ResInfo> info = ResInfosResource::GetResInfo(kGameUIName, false);
    if (!info) {
        // Mended: without the game UI the chain would wait for ever.
        DebugCustom::LogError(std::string("必备资源不存在，名字：") + kGameUIName);
        UILoadStep = 2;
        return;
    }
    info->m_bAsyncLoadAsset = true;
    LoadNecessaryResource(info);
}

void GameLaunch::OnFirstResLoadCallBack(const std::shared_ptr<Resource>& res) {
    const std::shared_ptr<ResInfo>& info = res->GetResInfo();
    const std::string name = info ? info->strName : std::string();
    // A failed load is logged and then goes through the switch like a good one, so it does not
    // hold up the countdown.
    if (res->IsFailed()) DebugCustom::LogError("failed to load necessary resource " + name);
    const NecessaryResRow row = NecessaryResDispatch::Find(name);
    // The cases that break are counted by the call after the switch; those that return have done
    // their own counting, except GameUI, which leaves the count alone. Counting in both places
    // would end the chain early.
    switch (row.action) {
        case eNecessaryAction::GameUI:
            resource = res;
            UILoadStep = 1;
            return;
        // The resource's ID is written through the row's showId pointer, so a row with this action
        // must carry one; a resource without a record stores 0.
        case eNecessaryAction::MarkerEffect:
            *row.showId = info ? info->nResID : 0;
            break;
        case eNecessaryAction::EditorUI:
            OnEditorUILoaded(res);
            return;
        case eNecessaryAction::MainScene:
            // Switching the main light off after it does nothing in this
            // client (GameData keeps no such switch): it is only counted.
            OnFirstResLoaded(res);
            return;
        case eNecessaryAction::Unknown:
            OnFirstResLoaded(res);
            DebugCustom::LogError("not found res in necessary file " + name);
            return;
        case eNecessaryAction::SelectLightMap:
        case eNecessaryAction::LoginLightMap:
        case eNecessaryAction::WineHouseLightMap:
            KeepLightMapSet(row.action, res);
            break;
        case eNecessaryAction::Plain: break;
        case eNecessaryAction::Materials:
            ShaderManager::GetInstance().OnMaterialsLoaded(res);
            break;
        default: HandToRegistry(row.action, res); break;
    }
    OnFirstResLoaded(res);
}

void GameLaunch::KeepLightMapSet(eNecessaryAction action, const std::shared_ptr<Resource>& res) {
    // A bundle without textures builds nothing and is only counted.
    GameData::LightMapSet set = GameData::MakeLightMapSet(res);
    if (set.empty()) return;
    GameData& data = GameData::GetInstance();
    if (action == eNecessaryAction::SelectLightMap) {
        data.SetSelectLightMapSetting(std::move(set));
    } else if (action == eNecessaryAction::LoginLightMap) {
        data.SetLoginLightMapSetting(std::move(set));
    } else {
        // The last branch takes whatever is not select or login, which is the wine-house action
        // given the three cases that lead here. A further light-map action needs its own branch.
        data.SetWineHouseLightMapSetting(set);
    }
}

void GameLaunch::OnEditorUILoaded(const std::shared_ptr<Resource>& res) {
    GameData& data = GameData::GetInstance();
    if (data.GetGameEditorUI() == nullptr && !res->IsFailed()) data.SetGameEditorUI(res->Instantiate());
    stage::SceneNode* editor = data.GetGameEditorUI();
    // OnFirstResLoaded can bring the count to 0 and finish the chain from inside the call, so the
    // editor is active while that runs and hidden afterwards.
    if (editor) editor->SetActive(true);
    OnFirstResLoaded(res);
    if (editor) editor->SetActive(false);
}

void GameLaunch::OnFirstResLoaded(const std::shared_ptr<Resource>& res) {
    const std::shared_ptr<ResInfo>& info = res ? res->GetResInfo() : nullptr;
    DebugCustom::Log("Load Game Necessary Data " + (info ? info->strName : std::string()));
    CountNecessary();
}

void GameLaunch::CountNecessary() {
    // With three necessary resources the first call leaves 2 and moves the bar, the second leaves
    // 1, moves the bar and requests the game UI, and the third reaches 0 and finishes without a
    // bar step.
    --m_iNecessaryCount;
    if (m_iNecessaryCount <= 0) {
        OnFinishedLoadNecessaryRes();
        return;
    }
    // The shared table rules keep their own count of the bar's steps.
    TableCommon::Instance().CalcLoadPercent();
    if (m_iNecessaryCount == 1 && UILoadStep < 0) RequestGameUI();
}

void GameLaunch::OnFinishedLoadNecessaryRes() {
    // In HTTP mode the launcher is told that the chain is over; otherwise the game starts from
    // here, inside the last count.
    if (GlobleConfig::IsLoadResourceFromHttp()) {
        Launcher::Instance().OnFinished();
        return;
    }
    RunGame();
}
