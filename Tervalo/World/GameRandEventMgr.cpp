/*
 * Resets the event's materials, hero and text, and looks up a map's unlocked flag through the main
 * role's data.
 */
#include "Tervalo/World/GameRandEventMgr.h"

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"

void GameRandEventMgr::Clear() {
    m_nNeedMaterialItemID = 0;
    m_nNeedMaterialCount = 0;
    m_nGetMaterialItemID = 0;
    m_nGetMaterialCount = 0;
    // A hero that was never set stays null, so GetHero still tells no hero from a blank one.
    if (m_GetHero) m_GetHero = CHero::Make();
    m_strInfo.clear();
}

bool GameRandEventMgr::CheckOpenMapInfo(std::int32_t nMapID) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return false;
    const WarOfFogDataInfo* fog = role->GetCharInfo().m_waroffoginfo;
    const CMapInfo* info = fog ? fog->GetMapInfoPair(nMapID) : nullptr;
    return info != nullptr && info->UnLock();
}
