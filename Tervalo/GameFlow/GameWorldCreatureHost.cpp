#include "Tervalo/GameFlow/GameWorldCreatureHost.h"

#include <limits>
#include <memory>

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"

bool GameWorldCreatureHost::HasMat(std::int64_t lPointID, std::int32_t& nID, std::int32_t& nCount) {
    // The record keys points by 32-bit numbers; a wider id names none of them.
    if (lPointID < std::numeric_limits<std::int32_t>::min() || lPointID > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    if (!role) return false;
    const CharInfo& info = role->GetCharInfo();
    if (info.m_baseinfo == nullptr || info.m_autoSceneinfo == nullptr) return false;
    const auto nPoint = static_cast<std::int32_t>(lPointID);
    std::int32_t nMat = 0;
    std::int32_t nMatCount = 0;
    if (!info.m_baseinfo->GetMat(nPoint, nMat, nMatCount) || !info.m_autoSceneinfo->HasPoint(nPoint)) return false;
    nID = nMat;
    nCount = nMatCount;
    return true;
}
