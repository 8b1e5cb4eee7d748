/*
 * Keeps the planted plots beside the level and experience of the base class, and moves both
 * between client object, server record and save stream. Each plot sits under its own map id, and
 * the key and the id inside the plot must stay equal. Copies from a client object or a server
 * record replace the held plots, whereas reading a stream adds to them.
 */
#include "Tervalo/PlayerData/CGrowDataInfo.h"

#include <vector>

#include "Tervalo/PlayerData/StoredValues.h"
#include "Tervalo/Records/S_GrowDataInfo.h"
#include "Tervalo/Records/KeyedRefill.h"
#include "Utilites/Json/JsonSlotList.h"

CGrowMapInfo& CGrowDataInfo::AddGrowMapInfo(int32_t nGrowMapID, int32_t nGrowID, int32_t nState, int64_t lTime,
                                            int32_t nEventID, int32_t nHealth, stage::Vector2 vecPos,
                                            int32_t nStationID) {
    CGrowMapInfo* plot = m_dicGrowMapInfo.Find(nGrowMapID);
    if (plot == nullptr) {
        m_dicGrowMapInfo.Set(nGrowMapID, CGrowMapInfo{});
        plot = m_dicGrowMapInfo.Find(nGrowMapID);
    }
    // SetData takes the time before the state, the other way round from this method's own
    // parameters. Both are integers, so a swap would compile unnoticed.
    plot->SetData(nGrowMapID, nGrowID, lTime, nState, nEventID, nHealth, vecPos, nStationID);
    return *plot;
}

int32_t CGrowDataInfo::RemoveGrowMapInfo(int32_t nGrowMapID) {
    m_dicGrowMapInfo.Remove(nGrowMapID);
    return 0;
}

void CGrowDataInfo::InitData(const CGrowDataInfo* info) {
    if (info == nullptr) return;
    Init();
    CCollectDataInfo::InitData(info);
    for (const auto& entry : info->m_dicGrowMapInfo) {
        CGrowMapInfo plot;
        // Copied through InitData and not by plain assignment, because a plot's stored event value
        // depends on the clock at the moment it is packed.
        plot.InitData(&entry.second);
        m_dicGrowMapInfo.Set(plot.GetGrowMapID(), plot);
    }
}

void CGrowDataInfo::SetServerData(const S_GrowDataInfo* info) {
    if (info == nullptr) return;
    SetData(info->nLevel, info->nExp);
    m_dicGrowMapInfo.Clear();
    for (const auto& entry : info->dicGrowMapInfo) {
        CGrowMapInfo plot;
        plot.SetServerData(&entry.second);
        JsonSlotList::AddKeyed(m_dicGrowMapInfo, plot.GetGrowMapID(), plot, "CGrowDataInfo.m_dicGrowMapInfo");
    }
}

void S_GrowDataInfo::InitLocalData(const CGrowDataInfo* obj) {
    if (obj == nullptr) return;
    nLevel = obj->GetLevel();
    nExp = obj->GetExp();
    KeyedRefill(dicGrowMapInfo, obj->GetAllGrowMapInfo(),
                [](S_GrowMapInfo& record, const CGrowMapInfo& plot) { record.InitLocalData(&plot); });
}

void CGrowDataInfo::WriteData(StreamWrapper& lf) const {
    CCollectDataInfo::WriteData(lf);
    lf.WriteInt(static_cast<int32_t>(m_dicGrowMapInfo.Count()));
    for (const auto& entry : m_dicGrowMapInfo) {
        // The plot's body leaves its map id out, so the key written here is the only place the
        // stream holds it.
        lf.WriteInt(entry.first);
        entry.second.WriteData(lf);
    }
}

bool CGrowDataInfo::ReadData(StreamWrapper& lf) {
    // A map id and the 52 bytes of a plot's body.
    constexpr int64_t kEntryBytes = 56;
    int64_t level = 0, exp = 0;
    int32_t count = 0;
    // The entry size lets the count be checked against the bytes left: 3 plots need 3 x 56 = 168.
    // The 52 of the body are five 8-byte values, two floats and one 4-byte int, so a change to
    // CGrowMapInfo::WriteData must change kEntryBytes as well.
    if (!storedvalues::ReadLongs(lf, {&level, &exp}, "CGrowDataInfo") ||
        !storedvalues::ReadCount(lf, count, kEntryBytes, "CGrowDataInfo")) {
        return false;
    }
    // Sized only once the count has passed that check, so a damaged count does not lead to a huge
    // allocation.
    std::vector<CGrowMapInfo> plots(static_cast<std::size_t>(count));
    for (CGrowMapInfo& plot : plots) {
        int32_t key = 0;
        if (!storedvalues::ReadInts(lf, {&key}, "CGrowDataInfo") || !plot.ReadData(lf)) return false;
        plot.SetGrowMapID(key);
    }
    // Nothing in this object is touched before this point; a failure in any plot has already
    // returned.
    TakeLevelAndExp(level, exp);
    for (const CGrowMapInfo& plot : plots) {
        JsonSlotList::AddKeyed(m_dicGrowMapInfo, plot.GetGrowMapID(), plot, "CGrowDataInfo.m_dicGrowMapInfo");
    }
    return true;
}
