/*
 * Connects the load chain to the engine's loader, the tables and the purchase object, and holds no
 * state of its own. Necessary resources are requested here with one common callback that leads
 * back to GameLaunch, and a loaded one is then handed to its taker according to its action. The
 * table readers give plain name lists, so their user needs no table types. Tables must be loaded
 * before they are asked; until then the lists come back as nullopt.
 */
#include "Tervalo/GameFlow/GameLaunchHost.h"

#include "HaldenEngine/Animation/AnimatorControllerHelperManager.h"
#include "HaldenEngine/Animation/StateMachinesResouceManager.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "HaldenEngine/Entity/MeshCookHelperManager.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/GameFlow/GameLaunch.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/Story/GameSceneAnimationMgr.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/CNecessaryResTable.h"
#include "TervaloUtil/Tables/CPreloadResourceTable.h"

namespace {

// A single callback serves all necessary resources, so the receiver has to tell them apart by the
// resource itself.
void OnNecessaryLoaded(const std::shared_ptr<Resource>& res) { GameLaunch::Instance().OnFirstResLoadCallBack(res); }

}  // namespace

void GameLaunchHost::Load(const std::shared_ptr<ResInfo>& info, const ResourceLoadedCallBack& callback) {
    ResourceManagerFactory::LoadResource(info, callback);
}

void GameLaunchHost::LoadNecessary(const std::shared_ptr<ResInfo>& info) { Load(info, &OnNecessaryLoaded); }

std::optional<std::vector<std::string>> GameLaunchHost::NecessaryResNames() {
    const std::shared_ptr<CNecessaryResTable>& table = CNecessaryResTable::Instance();
    // No table and a table without rows are different answers: nullopt for the first, an empty
    // list for the second. The caller can then choose its fallback when the table is missing.
    if (!table) return std::nullopt;
    std::vector<std::string> names;
    // An upper bound, since null rows are skipped: 10 rows with 2 null ones reserve 10 and return
    // 8 names.
    names.reserve(table->m_lst.size());
    for (const auto& row : table->m_lst) {
        if (row) names.push_back(row->m_strName);
    }
    return names;
}

void GameLaunchHost::ReadAllScenesData() {
    const auto table = CsvManager::GetInstance().GetCsv<SceneInfo>(SceneInfo::kTableNumber);
    // Without the scene table the scene manager is left as it was.
    if (!table) return;
    SceneManager& mgr = SceneManager::GetInstance();
    for (const std::shared_ptr<SceneData>& row : table->m_lst) {
        if (!row) continue;
        mgr.FillSceneData(row);
        // Each row gets a new, empty node under its map ID, so nodes are not shared between rows.
        mgr.FillMapNode(row->nMapID, std::make_shared<GraphNode>());
    }
}

// Tests only that the table exists; one without rows still counts.
bool GameLaunchHost::HasPreloadTable() { return CPreloadResourceTable::Instance() != nullptr; }

void GameLaunchHost::ParseData() { TableCommon::Instance().ParseData(); }

void GameLaunchHost::CalcLoadPercent(int, int) { TableCommon::Instance().CalcLoadPercent(); }

std::optional<std::vector<std::string>> GameLaunchHost::DiamondProducts() {
    const std::shared_ptr<CDiamondTable>& table = CDiamondTable::Instance();
    if (!table) return std::nullopt;
    std::vector<std::string> products;
    for (const auto& row : table->GetDiamonList()) {
        // Takes the product string of each row in table order; equal strings are not merged.
        if (row) products.push_back(row->m_strSendString);
    }
    return products;
}

bool GameLaunchHost::HasPurchaseObject() { return Purchase::GetPurchaseObject() != nullptr; }

void GameLaunchHost::AddProduct(const std::string& productID) {
    // The product is dropped when there is no purchase object, so HasPurchaseObject should be
    // asked before the list is walked.
    if (Purchase* p = Purchase::GetPurchaseObject()) p->AddProduct(productID);
}

// The action is chosen by the caller and res is passed on unchecked, so a failed load has to be
// sorted out before this call.
void GameLaunchHost::OnNecessaryResource(eNecessaryAction action, const std::shared_ptr<Resource>& res) {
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
        // Actions without a taker here are passed over quietly, so a new action that needs one
        // must get its own case.
        default: break;
    }
}
