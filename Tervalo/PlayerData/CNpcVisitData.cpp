/*
 * Keeps an NPC's visit type, time and slot qualities, answers questions about the slots, and moves
 * the whole state to and from the server record and the stream. Slots of 0 or less stay in the
 * list, so indexes keep their meaning, and the queries skip them.
 */
#include "Tervalo/PlayerData/CNpcVisitData.h"

#include "Tervalo/PlayerData/StoredValues.h"
#include "Tervalo/Records/S_NpcVisitData.h"

int32_t CNpcVisitData::GetQualityByIndex(int32_t nIndex) const {
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_lstVisitQuality.size()) return 0;
    return m_lstVisitQuality[static_cast<std::size_t>(nIndex)];
}

int32_t CNpcVisitData::GetTotalQuality() const {
    // Summed unsigned so that a very large total wraps instead of being signed overflow, which is
    // undefined.
    uint32_t total = 0;
    for (int32_t quality : m_lstVisitQuality) {
        if (quality >= 0) total += static_cast<uint32_t>(quality);
    }
    return static_cast<int32_t>(total);
}

int32_t CNpcVisitData::GetQualityCount() const {
    int32_t count = 0;
    for (int32_t quality : m_lstVisitQuality) count += quality > 0 ? 1 : 0;
    return count;
}

// Slots 2, 0, 3, 2 give 2 with count 2, then 3 with count 1.
stage::OrderedMap<int32_t, int32_t> CNpcVisitData::GetNeedQuality() const {
    stage::OrderedMap<int32_t, int32_t> need;
    for (int32_t quality : m_lstVisitQuality) {
        if (quality <= 0) continue;
        int32_t* count = need.Find(quality);
        if (count != nullptr) {
            ++*count;
        } else {
            need.Set(quality, 1);
        }
    }
    return need;
}

bool CNpcVisitData::IsHaveQuality(int32_t nQuality) const {
    for (int32_t quality : m_lstVisitQuality) {
        // The test against 0 matters when nQuality is 0 or less: without it an empty slot would
        // count as a match.
        if (quality > 0 && quality >= nQuality) return true;
    }
    return false;
}

void CNpcVisitData::InitData(const CNpcVisitData* info) {
    if (info == nullptr) return;
    *this = *info;
}

void CNpcVisitData::SetServerData(const S_NpcVisitData* info) {
    if (info == nullptr) return;
    m_nVisitType = info->nVisitType;
    m_nVisitTime = info->nVisitTime;
    m_lstVisitQuality = info->lstVisitQuality;
}

void CNpcVisitData::WriteData(StreamWrapper& lf) const {
    lf.WriteInt(m_nVisitType);
    lf.WriteLong(m_nVisitTime);
    lf.WriteInt(static_cast<int32_t>(m_lstVisitQuality.size()));
    for (int32_t quality : m_lstVisitQuality) lf.WriteInt(quality);
}

bool CNpcVisitData::ReadData(StreamWrapper& lf) {
    // Filled aside and moved over this object only at the end, so no failed read leaves a
    // half-loaded state.
    CNpcVisitData read;
    int32_t count = 0;
    if (!storedvalues::ReadInts(lf, {&read.m_nVisitType}, "CNpcVisitData") ||
        !storedvalues::ReadLongs(lf, {&read.m_nVisitTime}, "CNpcVisitData") ||
        !storedvalues::ReadInts(lf, {&count}, "CNpcVisitData")) {
        return false;
    }
    // Checked before the list grows, so a damaged count cannot force a huge allocation. The
    // product is 64-bit: a count of 1,500,000,000 needs 6,000,000,000 bytes, which int32 could not
    // hold.
    if (int64_t{count} * 4 > lf.Length() - lf.GetOffset()) return storedvalues::Ended("CNpcVisitData");
    for (int32_t i = 0; i < count; ++i) {
        if (!storedvalues::ReadInts(lf, {&read.m_lstVisitQuality.emplace_back()}, "CNpcVisitData")) return false;
    }
    *this = std::move(read);
    return true;
}

void S_NpcVisitData::InitLocalData(const CNpcVisitData* obj) {
    if (obj == nullptr) return;
    nVisitType = obj->m_nVisitType;
    nVisitTime = obj->m_nVisitTime;
    lstVisitQuality = obj->m_lstVisitQuality;
}
