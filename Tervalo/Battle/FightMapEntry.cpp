// Entering a fight map: which fight map the current map sends the battle
// to, and the generic end-of-fight cut-scenes of its scene.

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Battle/FightPlacing.h"
#include "Tervalo/Battle/FightSetUp.h"
#include "Tervalo/Battle/MainBattleLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Tourn/TournData.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

// The two generic end cuts of a fight in a scene.
std::string EndCutName(std::uint32_t uSceneID, const char* side) {
    // Scene 12 with "left" gives CutScene_12_endEffect_left. Loading and destroying both build the
    // name here, so that they address the same cut.
    return "CutScene_" + std::to_string(uSceneID) + "_endEffect_" + side;
}

// The running fight's map point has no after-fight cut of its own.
bool UsesGenericEndCuts() {
    const std::shared_ptr<CSceneMapPointTable>& table = CSceneMapPointTable::Instance();
    if (!table) return false;
    const auto point = table->GetSceneMapPointPair(GameState::GetInstance().CurSceneMapPointID());
    // A missing table or row counts as no generic cuts, so nothing is loaded or destroyed then.
    return point && point->m_strCutAfterFight.empty();
}

}  // namespace

std::int32_t fightplacing::FightMapOf(const CWorldMapCfgTable& table, std::int32_t nFightMapID,
                                      std::int32_t nCurMapID) {
    const std::shared_ptr<const CWorldMapCfgPair> cur = table.GetWorldMapCfgPair(nCurMapID);
    if (!cur) return nFightMapID;
    // Tested before the tournament rule, so a row that names no fight map gets a random one even
    // in a tournament. The random index must stay below the list's size: 0 to 2 for three maps.
    if (cur->m_nFightMapID < 1) {
        const std::vector<std::int32_t> maps = table.GetFightMap();
        if (maps.empty()) return nFightMapID;
        return maps[static_cast<std::size_t>(UnManagedHelper::rand(static_cast<std::int32_t>(maps.size())))];
    }
    // A tournament keeps the fight map it was given.
    if (TournData::Instance().IsTournFight()) return nFightMapID;
    if (!cur->IsMainCity()) return cur->m_nFightMapID;
    const std::shared_ptr<CStationTable>& stations = CStationTable::Instance();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const auto station = stations && role ? stations->GetStationPair(role->GetCurStationID()) : nullptr;
    // Zero covers a missing table, role or station as well as a station without a fight map; in
    // each case the city row's own map is used.
    const std::int32_t nFight = station ? station->m_nFightMapID : 0;
    return nFight == 0 ? cur->m_nFightMapID : nFight;
}

void FightSetUp::PreLoadCut(std::uint32_t uSceneID) {
    // Set before the test below, so it also holds for fights whose point has its own after-fight
    // cut.
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->PlayEndCut = true;
    if (!UsesGenericEndCuts()) return;
    CutSceneMgr::Instance().LoadCut(EndCutName(uSceneID, "right"), false);
    CutSceneMgr::Instance().LoadCut(EndCutName(uSceneID, "left"), false);
}

void FightSetUp::DestroyPreLoadCut() {
    // Repeats the test made when loading, so the current scene map point must still be that of the
    // fight, or the cuts stay loaded.
    if (!UsesGenericEndCuts()) return;
    // This must still be the scene given to PreLoadCut, or the names will not match the loaded
    // cuts.
    const std::uint32_t uScene = SceneManager::GetInstance().GetCurSceneID();
    CutSceneMgr::Instance().DestroyCut(EndCutName(uScene, "right"));
    CutSceneMgr::Instance().DestroyCut(EndCutName(uScene, "left"));
    if (MainBattleLogic* screen = MainBattleLogic::GetInstance()) screen->ShowLastHitEffect(false);
}
