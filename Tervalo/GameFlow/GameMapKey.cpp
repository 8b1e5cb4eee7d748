/*
 * Takes a map's key in two independent steps. The first looks up the record of the given map id,
 * the second looks only at the hub's current map and the reset flag. The reset therefore runs even
 * if no record was found or the key was unchanged.
 */
#include "Tervalo/GameFlow/GameMapKey.h"

#include <memory>

#include "MapGenerator/TileMeshData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/GameMainNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/World/MapScenePoints.h"

namespace {

// The start of a walkable tile is its layer mesh's fourth vertex.
constexpr std::size_t kKeyStartVertex = 3;

}  // namespace

void GameMapKey::CheckMapKey(std::int32_t nMapID, std::int64_t lMapKey, bool bReset) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    CMapInfo* info = role && nMapID > 0 ? role->GetMapInfoByID(nMapID) : nullptr;
    if (info != nullptr && info->m_lMapKey != lMapKey) info->m_lMapKey = lMapKey;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    if (!GameState::IsAutoGenMap(hub.CurMapID()) || !bReset) return;
    const std::shared_ptr<TileMeshData::TileInfo> tile = MapScenePoints::RandomGetWalkableTile(true);
    // The index 3 needs at least four vertices. Without a role or such a tile only the move is
    // left out; the points and the map are still renewed below.
    if (tile && tile->m_layerTile.vertices.size() > kKeyStartVertex && role) {
        const stage::Vector3& pos = tile->m_layerTile.vertices[kKeyStartVertex];
        role->SetPos(pos.x, pos.z, 0.0f);
        // The position is set and saved before the move is reported.
        role->SavePos();
        GameMainNet::Instance().SendReqMovePos(false, "LogicCommonNet-CheckMapKey");
    }
    MapScenePoints::FillSceneMapPointRandom_Server(true);
    GameMain::GetInstance().UpdateAutoGenMap();
}

void GameMapKey::Install() { LogicCommonRows::Hub().mapKey = &GameMapKey::CheckMapKey; }
