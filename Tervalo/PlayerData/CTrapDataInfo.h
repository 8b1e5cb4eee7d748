#pragma once
// The hunting skill: its level and experience, the trap items placed in the
// world by their unique id, and the traps set on the hunt map by trap id.

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CCollectDataInfo.h"
#include "Tervalo/PlayerData/CTrapInfo.h"
#include "Tervalo/PlayerData/CHuntMapInfo.h"

class S_TrapDataInfo;
class StreamWrapper;

class CTrapDataInfo : public CCollectDataInfo {
public:
    void Init() {
        CCollectDataInfo::Init();
        ClearMaps();
    }
    void Clear() {
        CCollectDataInfo::Clear();
        ClearMaps();
    }

    CTrapInfo* GetTrapInfo(int64_t nTrapOnlyID) { return m_dicTrapInfo.Find(nTrapOnlyID); }
    // Updates the trap of that unique id in place, or adds a new one.
    CTrapInfo& AddTrapInfo(int64_t nTrapOnlyID, int32_t nTrapID, int64_t lTime, stage::Vector2 vecPos,
                           int32_t nStationID);
    // Always false, whether a trap was removed or not.
    bool RemoveTrapInfo(int64_t lTrapOnlyID);

    CHuntMapInfo* GetHuntMapInfo(int32_t nTrapOnlyID) { return m_dicHuntMapInfo.Find(nTrapOnlyID); }
    // Nothing for a trap id of 0 or less; otherwise replaces what that id held.
    void SetHuntMapInfo(const CHuntMapInfo& info);
    void RemoveHuntMapInfo(int32_t nTrapID) { m_dicHuntMapInfo.Remove(nTrapID); }
    // Adds the hunt-map trap, or sets a listed one only when bNeedSet.
    CHuntMapInfo& AddHuntInfo(int32_t nTrapID, int64_t lTime, stage::Vector2 vecPos, bool bBeHunt, bool bNeedSet);

    const stage::OrderedMap<int64_t, CTrapInfo>& GetAllTrapInfo() const { return m_dicTrapInfo; }
    const stage::OrderedMap<int32_t, CHuntMapInfo>& GetAllHuntMapInfo() const { return m_dicHuntMapInfo; }

    void InitData(const CTrapDataInfo* info);
    // Clear, then the server's level, experience and both maps; a repeated
    // id keeps the first entry.
    void SetServerData(const S_TrapDataInfo* info);

    // Level and experience (8 bytes each), the placed traps (a count and each
    // trap's stream form) and the hunt-map traps (the same).
    void WriteData(StreamWrapper& lf) const;
    // The placed traps read come back under fresh unique ids
    // (CTrapInfo::NextOnlyID); the hunt-map traps under their own trap ids
    // (a repeated id keeps the first, logged). What the record held stays.
    // False, logged, on a count the remaining bytes cannot hold or a stream
    // that ends early; nothing changes then and no id is used up.
    bool ReadData(StreamWrapper& lf);

private:
    void ClearMaps() {
        m_dicTrapInfo.Clear();
        m_dicHuntMapInfo.Clear();
    }

    stage::OrderedMap<int64_t, CTrapInfo> m_dicTrapInfo;
    stage::OrderedMap<int32_t, CHuntMapInfo> m_dicHuntMapInfo;
};
