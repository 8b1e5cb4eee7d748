/*
 * Keeps the placed traps and the hunt-map traps in two maps, on top of the level and experience of
 * the base class, and carries all of it between copies, server records and the save stream.
 * InitData and SetServerData empty the record before filling it, whereas ReadData adds to the
 * maps. The add methods return references into the maps, which hold only while the entry is
 * listed.
 */
#include "Tervalo/PlayerData/CTrapDataInfo.h"

#include <vector>

#include "Tervalo/PlayerData/StoredValues.h"
#include "Tervalo/Records/S_TrapDataInfo.h"
#include "Tervalo/Records/KeyedRefill.h"
#include "Utilites/Json/JsonSlotList.h"

CTrapInfo& CTrapDataInfo::AddTrapInfo(int64_t nTrapOnlyID, int32_t nTrapID, int64_t lTime, stage::Vector2 vecPos,
                                      int32_t nStationID) {
    CTrapInfo* trap = m_dicTrapInfo.Find(nTrapOnlyID);
    if (trap == nullptr) {
        // An empty entry goes in first, so that new and listed traps are filled by the same
        // SetData call and the reference returned is to the map's own object.
        m_dicTrapInfo.Set(nTrapOnlyID, CTrapInfo{});
        trap = m_dicTrapInfo.Find(nTrapOnlyID);
    }
    trap->SetData(nTrapOnlyID, nTrapID, lTime, vecPos, nStationID);
    return *trap;
}

bool CTrapDataInfo::RemoveTrapInfo(int64_t lTrapOnlyID) {
    m_dicTrapInfo.Remove(lTrapOnlyID);
    return false;
}

void CTrapDataInfo::SetHuntMapInfo(const CHuntMapInfo& info) {
    if (info.GetTrapID() <= 0) return;
    m_dicHuntMapInfo.Set(info.GetTrapID(), info);
}

CHuntMapInfo& CTrapDataInfo::AddHuntInfo(int32_t nTrapID, int64_t lTime, stage::Vector2 vecPos, bool bBeHunt,
                                         bool bNeedSet) {
    CHuntMapInfo* hunt = m_dicHuntMapInfo.Find(nTrapID);
    // A listed trap comes back untouched: the time, position and hunt flag passed in are dropped.
    if (hunt != nullptr && !bNeedSet) return *hunt;
    if (hunt == nullptr) {
        m_dicHuntMapInfo.Set(nTrapID, CHuntMapInfo{});
        hunt = m_dicHuntMapInfo.Find(nTrapID);
    }
    hunt->SetData(nTrapID, lTime, vecPos.x, vecPos.y, bBeHunt);
    return *hunt;
}

void CTrapDataInfo::InitData(const CTrapDataInfo* info) {
    if (info == nullptr) return;
    // Needed because the loops below only add entries; without it, old traps would stay beside the
    // copied ones. The source must be another object, as this empties the maps before they are
    // read.
    Init();
    CCollectDataInfo::InitData(info);
    for (const auto& entry : info->m_dicTrapInfo) {
        CTrapInfo trap;
        trap.InitData(&entry.second);
        m_dicTrapInfo.Set(trap.GetTrapOnlyID(), trap);
    }
    for (const auto& entry : info->m_dicHuntMapInfo) {
        CHuntMapInfo hunt;
        hunt.InitData(&entry.second);
        m_dicHuntMapInfo.Set(hunt.GetTrapID(), hunt);
    }
}

void CTrapDataInfo::SetServerData(const S_TrapDataInfo* info) {
    if (info == nullptr) return;
    Clear();
    SetData(info->nLevel, info->nExp);
    for (const auto& entry : info->dicTrapInfo) {
        CTrapInfo trap;
        trap.SetServerData(&entry.second);
        // AddKeyed rather than Set: Set would let a later entry of the same id replace the first.
        JsonSlotList::AddKeyed(m_dicTrapInfo, trap.GetTrapOnlyID(), trap, "CTrapDataInfo.m_dicTrapInfo");
    }
    for (const auto& entry : info->dicHuntMapInfo) {
        CHuntMapInfo hunt;
        hunt.SetServerData(&entry.second);
        JsonSlotList::AddKeyed(m_dicHuntMapInfo, hunt.GetTrapID(), hunt, "CTrapDataInfo.m_dicHuntMapInfo");
    }
}

void S_TrapDataInfo::InitLocalData(const CTrapDataInfo* obj) {
    if (obj == nullptr) return;
    nLevel = obj->GetLevel();
    nExp = obj->GetExp();
    KeyedRefill(dicTrapInfo, obj->GetAllTrapInfo(),
                [](S_TrapInfo& record, const CTrapInfo& trap) { record.InitLocalData(&trap); });
    KeyedRefill(dicHuntMapInfo, obj->GetAllHuntMapInfo(),
                [](S_HuntMapInfo& record, const CHuntMapInfo& hunt) { record.InitLocalData(&hunt); });
}

// The base part comes first, then each map as a count and its entries. ReadData relies on this
// order, as the stream holds no marks between the parts.
void CTrapDataInfo::WriteData(StreamWrapper& lf) const {
    CCollectDataInfo::WriteData(lf);
    lf.WriteInt(static_cast<int32_t>(m_dicTrapInfo.Count()));
    for (const auto& entry : m_dicTrapInfo) entry.second.WriteData(lf);
    lf.WriteInt(static_cast<int32_t>(m_dicHuntMapInfo.Count()));
    for (const auto& entry : m_dicHuntMapInfo) entry.second.WriteData(lf);
}

bool CTrapDataInfo::ReadData(StreamWrapper& lf) {
    // The stream size of one trap, 8 for the time, 4 + 4 for the position and 4 for the station.
    // It must change together with CTrapInfo::WriteData, since ReadCount tests the count against
    // it: 100 bytes left allow at most 5 traps.
    constexpr int64_t kTrapBytes = 20;
    constexpr int64_t kHuntBytes = 25;
    int64_t level = 0, exp = 0;
    int32_t count = 0;
    if (!storedvalues::ReadLongs(lf, {&level, &exp}, "CTrapDataInfo") ||
        !storedvalues::ReadCount(lf, count, kTrapBytes, "CTrapDataInfo")) {
        return false;
    }
    // Sized only after ReadCount has accepted the count, so a damaged count is turned down before
    // it can ask for memory.
    std::vector<CTrapInfo> traps(static_cast<std::size_t>(count));
    for (CTrapInfo& trap : traps) {
        if (!trap.ReadData(lf)) return false;
    }
    if (!storedvalues::ReadCount(lf, count, kHuntBytes, "CTrapDataInfo")) return false;
    std::vector<CHuntMapInfo> hunts(static_cast<std::size_t>(count));
    for (CHuntMapInfo& hunt : hunts) {
        if (!hunt.ReadData(lf)) return false;
    }

    // All reading is finished here. The values wait in locals until now, so that an early return
    // above leaves the level, both maps and the id counter as they were.
    TakeLevelAndExp(level, exp);
    // The stream carries no unique ids: each placed trap takes a fresh one,
    // passing over any the record already holds.
    for (const CTrapInfo& trap : traps) {
        int64_t id = 0;
        // Set on a held id would replace that trap. If 160005 is held and comes up, the next round
        // tries 160006.
        do {
            id = static_cast<int64_t>(CTrapInfo::NextOnlyID());
        } while (m_dicTrapInfo.ContainsKey(id));
        m_dicTrapInfo.Set(id, trap);
    }
    for (const CHuntMapInfo& hunt : hunts) {
        // A trap already on the hunt map wins over one from the stream with the same id.
        JsonSlotList::AddKeyed(m_dicHuntMapInfo, hunt.GetTrapID(), hunt, "CTrapDataInfo.m_dicHuntMapInfo");
    }
    return true;
}
