// The map-loaded report once a land change's scene has loaded: the role
// faces the map's birth direction, stands on the map (or at its station's
// rebirth point) and, off fight maps, request 47 goes out.

#include <algorithm>
#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Scene/MathEx.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/MapScenePoints.h"
#include "Tervalo/World/WorldMapNet.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Logging/DebugCustom.h"

// Without a main role just the equipment check at the end runs. The role gets its map, and perhaps
// a rebirth point, before the view refresh and the report, so both come after its final placement.
void WorldMapNet::SendMapLoaded(bool /*bChangeMap*/) {
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
        const std::int32_t nCurMap = GameState::GetInstance().CurMapID();
        const std::shared_ptr<CWorldMapCfgTable>& maps = CWorldMapCfgTable::Instance();
        const std::shared_ptr<const CWorldMapCfgPair> row = maps ? maps->GetWorldMapCfgPair(nCurMap) : nullptr;
        if (!row) {
            DebugCustom::LogError("No Find The WorldMapCfgPair! MapID=" + std::to_string(nCurMap));
            return;
        }
        role->SetNewRot(MathEx::CalDirection(row->m_fBronDirPoinX, row->m_fBronDirPoinY, row->m_fBronPointX,
                                             row->m_fBronPointY));
        BigMinimapLogic* minimap = BigMinimapLogic::GetInstance();
        if (minimap && row->IsExploreMap()) minimap->BuildBorder();
        if (role->m_bBoomStopMove) role->m_bBoomStopMove = false;
        // Needs both an entry for this map in the player's fog data and an exploration map;
        // without fog data the step is skipped.
        if (WarOfFogDataInfo* fog = role->GetCharInfo().m_waroffoginfo) {
            if (fog->GetMapInfoPair(row->m_nMapId) != nullptr && row->IsExploreMap()) role->IsEnterFightMap(true);
        }
        // The position is read back and handed in unchanged, so the call below changes the map id
        // and leaves the role where it stands.
        const stage::Vector3 pos = role->GetPos();
        role->ChangeMapIDAndPos(row->m_nMapId, pos.x, pos.y, pos.z);
        MapScenePoints::ChangeMapInfo(nullptr);
        const std::int32_t nStation = role->GetCurStationID();
        if ((nStation == 16 || nStation == 17 || nStation == 18) && role->GetEnterBuildID() == 0) {
            const std::int32_t nReliveQuest = CommonXML::Instance().m_nReliveQuestID;
            // The quest count serves as the station row to look up, raised to at least 1: a count
            // of 0 reads row 1, a count of 3 reads row 3. Without that row the role keeps the
            // placement made above.
            const std::int32_t nCount = std::max(1, GameQuestMgr::GetInstance().GetQuestCount(nReliveQuest));
            const std::shared_ptr<CStationTable>& stations = CStationTable::Instance();
            if (const auto station = stations ? stations->GetStationPair(nCount) : nullptr) {
                // The table's point is flat: its y becomes the world's z and the height is fixed
                // at 10, so (12, 34) turns into (12, 10, 34).
                const stage::Vector3 relive{station->m_vecRelivePos.x, 10.0f, station->m_vecRelivePos.y};
                role->CBiology::SetPos(relive);
                role->ChangeMapIDAndPos(station->m_nMapID, relive.x, relive.y, relive.z);
                LogicCommonNet::ReqChangeMainRolePos("GameMain-SendMapLoaded-RelivePos", relive);
            }
        }
        role->RefeashView();
        if (!row->IsFightMap()) SendMapLoader(nCurMap);
    }
    CMainRole::CheckMainRoleEquipModel();
}

void WorldMapNet::SendMapLoader(std::int32_t nMapID) {
    // Holding the role here keeps the object alive through the request, so the flag is cleared on
    // the same role that was loading.
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    ReqSendMapLoader(nMapID);
    if (role) role->m_bIsLoadingMap = false;
}
