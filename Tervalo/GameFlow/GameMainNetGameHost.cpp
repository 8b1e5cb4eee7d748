/*
 * Serves the network layer's requests about the main role and the open screens by passing them to
 * the game's singletons. Screens are asked through their instance pointers, and a screen that does
 * not exist counts as not waiting or requesting.
 */
#include "Tervalo/GameFlow/GameMainNetGameHost.h"

#include "Tervalo/Battle/DoneBattleLogic.h"

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "Tervalo/World/GameMainLogic.h"

void GameMainNetGameHost::ReqChangeMainRolePos(const std::string& strInfo, const stage::Vector3& pos) {
    LogicCommonNet::ReqChangeMainRolePos(strInfo, pos);
}

// The returned pointer belongs to m_view. It is reused while the master stays the same and is
// destroyed by the next call after the master changes or goes away, so callers should fetch it
// anew and not store it.
IGameMainNetRole* GameMainNetGameHost::MainRole() {
    const std::shared_ptr<CMainRole> master = GamePlayerMgr::GetInstance().GetMaster();
    if (!master) {
        m_view.reset();
        return nullptr;
    }
    if (!m_view || m_view->Role() != master) m_view = std::make_unique<MainRoleNetRole>(master);
    return m_view.get();
}

void GameMainNetGameHost::RefreshNpcVisit() {
    GameMainLogic* hud = GameMainLogic::GetInstance();
    if (hud && hud->IsShow()) hud->RefreshNpcVisit();
}

bool GameMainNetGameHost::IsWaitServerResult() {
    const DoneBattleLogic* screen = DoneBattleLogic::GetInstance();
    return screen != nullptr && screen->m_bWaitServerResult;
}

bool GameMainNetGameHost::IsReqTenConSkill() {
    const TenConSkillLogic* screen = TenConSkillLogic::GetInstance();
    return screen != nullptr && screen->IsReqTenConSkill();
}

void GameMainNetGameHost::ShowGetItem(std::int32_t nItemID, std::int32_t nValue, bool bRefresh,
                                      std::int64_t lOnlyHeroID, std::int32_t nQuality) {
    ItemLogicCommon::ShowGetItem(nItemID, nValue, bRefresh, lOnlyHeroID, nQuality);
}
