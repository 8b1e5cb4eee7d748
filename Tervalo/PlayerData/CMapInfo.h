#pragma once
// What the player has explored of one map. Unlock, counts, the full-explore
// flags and the done points come from the server; the first-task flag, the
// masks, the fog picture and the key are the client's own and are what the
// fog-of-war block stores.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Data/DataBlock.h"
#include "Utilites/Core/HubRow.h"

class S_MapInfo;

class CMapInfo : public DataBlock {
public:
    // What the map screens do as a record's exploration changes: the
    // exploration screen takes the new percentage and runs its full
    // exploration check, the minimap hides a done point's marker. The screens
    // fill it when the game starts; an empty entry does nothing.
    struct ExploreWatch {
        HubRow<void(float fExplore)> refreshExplore{"CMapInfo::ExploreWatch.refreshExplore"};
        HubRow<void(uint16_t nMapID)> checkFullExplore{"CMapInfo::ExploreWatch.checkFullExplore"};
        HubRow<void(int32_t nMapPointID)> processMapPoint{"CMapInfo::ExploreWatch.processMapPoint"};
    };
    static ExploreWatch& Watch();

    CMapInfo(std::string strType = "", int iType = -1, DataBlockFactoryManager* creater = nullptr)
        : DataBlock(std::move(strType), iType, creater) {
        m_uVersion = 2;
    }

    bool UnLock() const { return m_bUnLock; }
    void UnLock(bool value) { m_bUnLock = value; }
    uint16_t MapID() const { return m_ustMapID; }
    void MapID(uint16_t value) { m_ustMapID = value; }
    int32_t MaxCount() const { return m_nMaxCount; }
    void MaxCount(int32_t value) { m_nMaxCount = value; }
    bool IsDoneFirstTask() const { return m_bDoneFirstTask; }
    void IsDoneFirstTask(bool value) { m_bDoneFirstTask = value; }
    bool bDoneFirstFullExplore() const { return m_bDoneFirstFullExplore; }
    void bDoneFirstFullExplore(bool value) { m_bDoneFirstFullExplore = value; }
    bool bDoneFullExplore() const { return m_bDoneFullExplore; }
    void bDoneFullExplore(bool value) { m_bDoneFullExplore = value; }
    int32_t DoneCount() const { return m_nDoneCount; }
    void SetDoneCount(int32_t nCount) { m_nDoneCount = nCount; }

    float GetExplore() const;
    // The percentage as the screens show it: truncated toward zero, and from
    // counts the server sent, held inside int32 (logged) when it is not.
    int32_t GetExplorePercent() const;
    void SetExplore(int32_t nValue);
    void CheckExploreLua() const;
    bool IsDone(int32_t nID);
    void Done(int32_t nID, bool bDone);
    bool IsMask(int32_t nMapPointID) const;
    bool IsMask(uint32_t, uint32_t) const { return true; }
    bool AddMask(int32_t nMapPointID);
    int32_t GetMaskCount() const { return m_dicMask.Count(); }
    bool IsFristEnterTheMap() const { return m_dicDone.Empty(); }
    static bool CheckPosVaild(int32_t x, int32_t y);
    // The fog renderer keeps the picture itself; these stay for its callers.
    void UpdateMaskInfo(const stage::Vector3&, float) {}
    void UpdateVerion() {}
    void ClearResetMapPointInfo();
    template <class Points>
    void ResetDonePoint(const Points& points) {
        ClearResetMapPointInfo();
        for (const auto& entry : points) m_dicDone.TryAdd(static_cast<int32_t>(entry.first), false);
    }
    void SetServerData(const S_MapInfo* info);

    bool WriteBlockData(StreamWrapper& kStream) override;
    // By m_uVersion: 2 reads the key too, 1 stops before it, others read
    // nothing. False, logged, on counts the remaining bytes cannot hold or a
    // stream that ends early; what was read stays.
    bool ReadBlockData(StreamWrapper& kStream) override;

    uint16_t m_ustMapID = 0;
    bool m_bUnLock = false;
    int32_t m_nDoneCount = 0;
    int32_t m_nMaxCount = 0;
    bool m_bDoneFirstTask = false;
    bool m_bDoneFirstFullExplore = false;
    bool m_bDoneFullExplore = false;
    stage::OrderedMap<int32_t, bool> m_dicDone;
    std::optional<std::vector<uint8_t>> m_byte;
    stage::OrderedMap<int32_t, bool> m_dicMask;
    int64_t m_lMapKey = 0;
};
