// Request 52, the boxes a beaten boss leaves: each drop of the map's scene
// map point row that rolls an item becomes a box at a random position
// around the last fly position, numbered upwards from 40000. The extended
// form sends the known boxes of an extended exploration map first and
// holds at most 30 boxes.

#include <algorithm>
#include <cmath>
#include <vector>

#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/ChanceSource.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Messages/Msg_C_S_CreateBossBox.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CDropItemElement.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"

using namespace worldnet;

namespace {

// The counter starts here and is raised before a box takes its number, so the first new box gets
// 40001.
constexpr std::int32_t kFirstBoxIndex = 40000;
constexpr float kBoxRadius = 4.0f;
// The known boxes count towards this limit, but they are not cut to it. With 28 known boxes at
// most two new ones are added; with 35 known, all 35 go out and no drop is rolled.
constexpr std::size_t kMaxBoxes = 30;

bool IsOrigin(const stage::Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// A missing table, a missing row and a row without boss drops all come back as null, so one test
// in the callers stops the request for all three.
std::shared_ptr<const CSceneMapPointPair> SceneMapPoint(std::int32_t nKey) {
    const auto& table = CSceneMapPointTable::Instance();
    const auto row = table ? table->GetSceneMapPointPair(nKey) : nullptr;
    return row && !row->m_lstBossDrop.empty() ? row : nullptr;
}

// The first item a drop rolls; 0 for no row, no item or an item id below 1.
std::int32_t RollItem(std::int32_t nDropID) {
    if (nDropID <= 0) return 0;
    const auto roll = TableCommon::Instance().GetRandDropItem(nDropID);
    if (!roll || roll->empty() || roll->front() == nullptr) return 0;
    // Later items of the same roll are ignored, and a negative id becomes 0, which the callers
    // skip.
    return std::max(roll->front()->m_nItemID, 0);
}

// The box number fills both the tile index and the point id; nID carries the item, not the box.
SBossBoxPoint Box(std::int32_t nIndex, const stage::Vector3& pos, std::int32_t nItemID) {
    SBossBoxPoint box;
    box.nTileIndex = nIndex;
    box.nPointID = nIndex;
    box.fPosX = pos.x;
    box.fPosY = pos.y;
    box.fPosZ = pos.z;
    box.nID = nItemID;
    return box;
}

// The auto-pick distance is the least distance asked for between the centre and a box.
float MinRadius() { return static_cast<float>(GameDropItemMgr::GetInstance().nAutoPickDis); }

void Send52(std::vector<SBossBoxPoint> boxes, std::int32_t nMapPointID) {
    auto msg = NewRequest<Msg_C_S_CreateBossBox>();
    if (!msg) return;
    msg->lstBoxInfo = std::move(boxes);
    msg->nMapPointID = nMapPointID;
    Send(std::move(msg));
}

// The smallest number above nAfter that no known box holds.
std::int32_t NextFreeIndex(std::int32_t nAfter, const std::vector<std::int32_t>& known) {
    // Starting after 40000 with 40001 and 40003 known gives 40002; the next call, starting after
    // 40002, skips 40003 and gives 40004.
    std::int32_t n = nAfter + 1;
    while (std::find(known.begin(), known.end(), n) != known.end()) ++n;
    return n;
}

}  // namespace

// Draws a flat direction and a distance along it, so the height of pos is kept. A draw of 30 and
// 40 has length 50 and becomes the direction (0.6, 0, 0.8); a distance of 2 then moves the point
// by 1.2 in x and 1.6 in z.
stage::Vector3 worldnet::RandomPosInRangeEx(const stage::Vector3& pos, float fRadius, float fMinRadius) {
    stage::ChanceSource& random = stage::ChanceSource::GetInstance();
    const auto dx = static_cast<float>(random.Range(-180, 180));
    const auto dz = static_cast<float>(random.Range(-180, 180));
    stage::Vector3 dir{dx, 0.0f, dz};
    const float fLength = std::sqrt(dx * dx + dz * dz);
    // A draw of zero on both axes has no direction; dividing would give NaN, so the vector stays
    // zero and the result is pos itself.
    if (fLength > 0.0f) dir = dir / fLength;
    // The cap matters when fMinRadius is larger than fRadius: the box then lies at fRadius.
    const float fDistance = std::min(random.Range(fMinRadius, fRadius), fRadius);
    return pos + dir * fDistance;
}

void MapElementNet::ReqCreateBossDropBox(std::int32_t /*nIndex*/, std::int32_t nMapID) {
    const auto map = MapRow(nMapID);
    if (!map) return;
    // The field m_nRandMonsterMaxLevel is used here as the key into the scene map point table.
    const auto row = SceneMapPoint(map->m_nRandMonsterMaxLevel);
    if (!row) return;
    const stage::Vector3 centre = GameState::GetInstance().LastFlyPos();
    std::int32_t nCounter = kFirstBoxIndex;
    std::vector<SBossBoxPoint> boxes;
    for (const std::int32_t nDropID : row->m_lstBossDrop) {
        const std::int32_t nItemID = RollItem(nDropID);
        if (nItemID <= 0) continue;
        const stage::Vector3 pos = SceneManager::RandomPosInRange(centre, kBoxRadius, MinRadius());
        // Raised only after a roll has given an item, so empty rolls leave no gaps in the numbers.
        ++nCounter;
        boxes.push_back(Box(nCounter, pos, nItemID));
    }
    // Sent even when no drop gave an item, with an empty list. The index argument plays no part in
    // this form; the map point id is 0.
    Send52(std::move(boxes), 0);
}

void MapElementNet::ReqCreateBossDropBoxEx(std::int32_t nIndex, std::int32_t nMapID) {
    const auto map = MapRow(nMapID);
    if (!map) return;
    const bool bExploreEx = map->IsExploreMapEx();
    std::int32_t nKey = map->m_nRandMonsterMaxLevel;
    if (bExploreEx) {
        const auto& points = CMapPointTable::Instance();
        // On an extended exploration map the point's m_nNpcID replaces the map's key; without a
        // point row the map's key stays in use.
        if (const auto point = points ? points->GetMapPointPair(nIndex) : nullptr) nKey = point->m_nNpcID;
    }
    const auto row = SceneMapPoint(nKey);
    if (!row) return;

    std::vector<SBossBoxPoint> boxes;
    std::vector<std::int32_t> known;
    if (bExploreEx) {
        for (const SceneItemPoint& point : GameItemMgr::BossDropItemPoints()) {
            if (point.m_iTileIndex <= 0 || point.m_iID <= 0 ||
                point.m_type != eMapPoint_MatchType::eMatchType_TreasureBoxBoss)
                continue;
            boxes.push_back(Box(point.m_iTileIndex, point.m_vTileCenter, point.m_iID));
            // The numbers are remembered so that a new box can't take the number of a box already
            // lying on the map.
            known.push_back(point.m_iTileIndex);
        }
    }
    const stage::Vector3 centre = GameState::GetInstance().LastFlyPos();
    std::int32_t nCounter = kFirstBoxIndex;
    for (const std::int32_t nDropID : row->m_lstBossDrop) {
        if (boxes.size() >= kMaxBoxes) break;
        const std::int32_t nItemID = RollItem(nDropID);
        if (nItemID <= 0) continue;
        const stage::Vector3 pos = bExploreEx ? RandomPosInRangeEx(centre, kBoxRadius, MinRadius())
                                              : SceneManager::RandomPosInRange(centre, kBoxRadius, MinRadius());
        // A position of exactly zero counts as no position. The drop is skipped before the counter
        // moves, so it uses up no number.
        if (IsOrigin(pos)) continue;
        nCounter = known.empty() ? nCounter + 1 : NextFreeIndex(nCounter, known);
        boxes.push_back(Box(nCounter, pos, nItemID));
    }
    Send52(std::move(boxes), nIndex);
}
