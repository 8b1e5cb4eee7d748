#pragma once
// Block 13 ("waroffog") of the player's data file: one exploration record per
// map. The file keeps what the client owns (the first-task flag, the fog
// picture, the masked points, the map key); the server sends the rest after
// login and SetServerData merges it. Version 2; version 1 lacks the key.
// With the server's data in use, or for another stored version, the body is
// declined.
//
//   int32 count; per record (count above 0): uint16 map, bool first task,
//   int32 N and N picture bytes, int32 M and M x (int32 point, bool), int64
//   key (version 2).

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Utilites/Data/DataBlock.h"

#include <cstdint>
#include <memory>

class SWarOfFogDataInfo;

class WarOfFogDataInfo : public DataBlock {
public:
    static constexpr std::uint32_t kVersion = 2;

    explicit WarOfFogDataInfo(DataBlockFactoryManager* creater);

    void UpdateVerion() { m_uVersion = kVersion; }

    CMapInfo* GetMapInfoPair(std::int32_t nMapID) const;
    bool IsUnLock(std::int32_t nMapID) const;
    // Creates the record (its id cut to 16 bits) when the map has none.
    void UnLock(std::int32_t nMapID);
    std::int32_t UnLockCount() const;
    // Records whose done count has reached their max count.
    std::int32_t GetDoneCount() const;
    // The highest unlocked exploration map that keeps its map points; 0 for none.
    std::int32_t GetTopMapID() const;
    // The highest random-monster level of the unlocked maps explored at least
    // half; never below 1.
    std::int32_t GetMaxDiffLevel() const;

    void SetServerData(const SWarOfFogDataInfo& info);
    void Clear() { m_MapData.Clear(); }

    bool WriteBlockData(StreamWrapper& kStream) override;
    // True with the body declined when it is not read; false, logged, on a
    // damaged record, keeping the records read before it.
    bool ReadBlockData(StreamWrapper& kStream) override;
    bool Read1(StreamWrapper& kStream);

    stage::OrderedMap<std::int32_t, std::shared_ptr<CMapInfo>> m_MapData;
};
