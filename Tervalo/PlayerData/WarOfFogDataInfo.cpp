/*
 * Keeps one exploration record per map and answers questions about them, such as the highest
 * unlocked map or the monster level reached. Records come from three places: UnLock creates them,
 * SetServerData merges the server's, and ReadBlockData loads the stored ones through Read1. The
 * queries walk the same map and look up CWorldMapCfgTable rows where a record alone cannot decide.
 * Stored records follow each other without lengths, so writing and reading must agree on count and
 * order.
 */
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"

#include "Tervalo/PlayerData/RWCharData.h"
#include "Tervalo/Records/SWarOfFogDataInfo.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Data/strDBType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamCounts.h"

#include <algorithm>

namespace {

// The smallest stored record: map, flag, two counts, key.
constexpr std::int64_t kRecordBytes = 2 + 1 + 4 + 4;
constexpr float kHalfExplored = 50.0f;

// Null both when the table is not there and when it has no row for the map; callers test the row
// before use.
std::shared_ptr<const CWorldMapCfgPair> WorldMapRow(std::int32_t nMapID) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(nMapID) : nullptr;
}

}  // namespace

WarOfFogDataInfo::WarOfFogDataInfo(DataBlockFactoryManager* creater)
    : DataBlock(strDBType::Name(eDB_FogOfWar), eDB_FogOfWar, creater) {
    m_uVersion = kVersion;
}

CMapInfo* WarOfFogDataInfo::GetMapInfoPair(std::int32_t nMapID) const {
    const std::shared_ptr<CMapInfo>* held = m_MapData.Find(nMapID);
    return held == nullptr ? nullptr : held->get();
}

bool WarOfFogDataInfo::IsUnLock(std::int32_t nMapID) const {
    const CMapInfo* info = GetMapInfoPair(nMapID);
    return info != nullptr && info->UnLock();
}

void WarOfFogDataInfo::UnLock(std::int32_t nMapID) {
    if (CMapInfo* info = GetMapInfoPair(nMapID)) {
        info->UnLock(true);
        return;
    }
    auto info = std::make_shared<CMapInfo>();
    info->MapID(static_cast<std::uint16_t>(nMapID));
    info->UnLock(true);
    m_MapData.Set(nMapID, std::move(info));
}

std::int32_t WarOfFogDataInfo::UnLockCount() const {
    return static_cast<std::int32_t>(
        std::count_if(m_MapData.begin(), m_MapData.end(), [](const auto& entry) { return entry.second->UnLock(); }));
}

std::int32_t WarOfFogDataInfo::GetDoneCount() const {
    return static_cast<std::int32_t>(std::count_if(m_MapData.begin(), m_MapData.end(), [](const auto& entry) {
        return entry.second->DoneCount() >= entry.second->MaxCount();
    }));
}

std::int32_t WarOfFogDataInfo::GetTopMapID() const {
    std::int32_t top = 0;
    for (const auto& [mapId, info] : m_MapData) {
        // The cheap tests come first, so the table is asked only about a map that could raise the
        // result. With 3, 7 and 9 unlocked and 9 resetting its points, the answer is 7.
        if (!info->UnLock() || mapId <= top) continue;
        const auto row = WorldMapRow(mapId);
        if (row && row->IsExploreMap() && !row->IsResetMapPoint()) top = mapId;
    }
    return top;
}

std::int32_t WarOfFogDataInfo::GetMaxDiffLevel() const {
    std::int32_t level = 1;
    for (const auto& [mapId, info] : m_MapData) {
        // The bound is inclusive: 50.0 counts and 49.9 does not.
        if (!info->UnLock() || info->GetExplore() < kHalfExplored) continue;
        const auto row = WorldMapRow(mapId);
        if (row) level = std::max(level, row->m_nRandMonsterMaxLevel);
    }
    return level;
}

void WarOfFogDataInfo::SetServerData(const SWarOfFogDataInfo& info) {
    for (const auto& [mapId, record] : info.dicMapData) {
        // A held record is updated in place, so pointers handed out by GetMapInfoPair stay good;
        // maps the server does not mention are left as they are.
        if (CMapInfo* held = GetMapInfoPair(mapId)) {
            held->SetServerData(&record);
            continue;
        }
        auto created = std::make_shared<CMapInfo>();
        created->SetServerData(&record);
        m_MapData.Set(mapId, std::move(created));
    }
}

bool WarOfFogDataInfo::WriteBlockData(StreamWrapper& kStream) {
    kStream.WriteInt(m_MapData.Count());
    for (const auto& [mapId, info] : m_MapData) info->WriteBlockData(kStream);
    return true;
}

bool WarOfFogDataInfo::ReadBlockData(StreamWrapper& kStream) {
    // Declining is a normal outcome and gives true; only damage found in Read1 gives false.
    if (RWCharData::m_bUseServerData || (m_uVersion != 1 && m_uVersion != 2)) {
        DeclineBody();
        return true;
    }
    return Read1(kStream);
}

bool WarOfFogDataInfo::Read1(StreamWrapper& kStream) {
    std::int32_t count = 0;
    // Each record takes at least 2 + 1 + 4 + 4 = 11 bytes, so with 30 bytes left a count of 3 is
    // refused before any record is made.
    if (!StreamCounts::ReadFitting(kStream, count, kRecordBytes, "fog-of-war records")) {
        DeclineBody();
        return false;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        auto info = std::make_shared<CMapInfo>();
        // Set before the read because the layout depends on it: version 1 records end without the
        // key.
        info->m_uVersion = m_uVersion;
        if (!info->ReadBlockData(kStream)) {
            // Blocks carry no length: past a damaged record nothing can be found.
            DeclineBody();
            return false;
        }
        // Taken out first, since the record is moved away in the next call and the id is needed
        // again for the log.
        const std::int32_t mapId = info->MapID();
        if (!m_MapData.TryAdd(mapId, std::move(info))) {
            DebugCustom::LogError("WarOfFogDataInfo.Read1: map " + std::to_string(mapId) +
                                  " stored twice; the first stays");
        }
    }
    return true;
}

void SWarOfFogDataInfo::InitLocalData(const WarOfFogDataInfo* obj) {
    if (obj == nullptr) return;
    for (const auto& [mapId, info] : obj->m_MapData) {
        S_MapInfo record;
        record.InitLocalData(info.get());
        dicMapData.Set(static_cast<std::uint16_t>(mapId), std::move(record));
    }
}
