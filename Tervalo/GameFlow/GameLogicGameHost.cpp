/*
 * The saved position and the map change look up the main role afresh on each call, so a missing
 * role gives a zero position or drops the change. The position request needs no role here.
 */
#include "Tervalo/GameFlow/GameLogicGameHost.h"

#include <memory>
#include <string>

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"

stage::Vector2 GameLogicGameHost::SavedMainRolePos() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    const BaseDataInfo* base = role ? role->GetCharInfo().m_baseinfo : nullptr;
    if (base == nullptr) return {0.0f, 0.0f};
    // The ground plane is x and z, so the result's second component holds z and the height is left
    // out.
    return {base->m_vecPos.x, base->m_vecPos.z};
}

void GameLogicGameHost::ChangeMapIDAndPos(std::int32_t mapId, const stage::Vector3& pos) {
    if (const std::shared_ptr<CMainRole> role = GameMain::MainPlayer()) role->ChangeMapIDAndPos(mapId, pos.x, pos.y, pos.z);
}

void GameLogicGameHost::ReqChangeMainRolePos(const std::string& strTag, float x, float y, float z) {
    LogicCommonNet::ReqChangeMainRolePos(strTag, stage::Vector3{x, y, z});
}
