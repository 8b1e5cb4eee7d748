// A quest record that changes quest without being added is a server slip:
// it is logged and the tracked flag, which belonged to the old quest, drops.

#include "Tervalo/PlayerData/CQuestInfo.h"

#include <string>

#include "Tervalo/Records/S_QuestInfo.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamWrapper.h"

// Leaves bTrack as it is, unlike Clear. Both the -1 here and the 0 there count as no quest in
// SetServerData, so the next record raises no mismatch.
void CQuestInfo::Reset() {
    nQuestID = -1;
    m_lStartTime = 0;
    m_dicReq.Clear();
}

void CQuestInfo::Clear() {
    nQuestID = 0;
    m_lStartTime = 0;
    bTrack = false;
    m_dicReq.Clear();
}

void CQuestInfo::ClearRequire() { m_dicReq.Clear(); }

// An id not yet held takes nValue whatever bSet says. With 3 held and nValue 2, bSet gives 2,
// otherwise the sum 5. The sum is formed unsigned so that an overflow wraps instead of being
// undefined.
void CQuestInfo::SetRequire(int32_t nID, int32_t nValue, bool bSet) {
    int32_t* held = m_dicReq.Find(nID);
    if (held == nullptr) {
        m_dicReq.Set(nID, nValue);
    } else {
        *held = bSet ? nValue : static_cast<int32_t>(static_cast<uint32_t>(*held) + static_cast<uint32_t>(nValue));
    }
}

int32_t CQuestInfo::GetProcess(int32_t nID) const {
    const int32_t* held = m_dicReq.Find(nID);
    return held == nullptr ? 0 : *held;
}

void CQuestInfo::InitData(const CQuestInfo& info) {
    nQuestID = info.nQuestID;
    // Merges: progress under ids the source lacks stays. {1: 5, 2: 3} given {1: 9} becomes {1: 9,
    // 2: 3}.
    for (const auto& [id, value] : info.m_dicReq) m_dicReq.Set(id, value);
    m_lStartTime = info.m_lStartTime;
    bTrack = info.bTrack;
}

void CQuestInfo::SetServerData(const S_QuestInfo* info, bool bAdd) {
    if (info == nullptr) return;
    if (bAdd) bTrack = true;
    // Tested after the bAdd line, so a mismatch ends untracked even on an add.
    if (nQuestID > 0 && nQuestID != info->nQuestID) {
        DebugCustom::LogError("CQuestInfo.SetServerData err, src quest =" + std::to_string(nQuestID) +
                              ", tar quest" + std::to_string(info->nQuestID));
        bTrack = false;
    }
    nQuestID = info->nQuestID;
    m_lStartTime = info->lStartTime;
    m_dicReq.Clear();
    for (const auto& [id, value] : info->dicQuestReq) m_dicReq.Set(id, value);
}

void CQuestInfo::Write(StreamWrapper& lf) const {
    lf.WriteInt(nQuestID);
    lf.WriteLong(m_lStartTime);
    lf.WriteBool(bTrack);
}

// Reads in Write's order into locals, 4 + 8 + 1 bytes. The first short read ends the chain, and
// the record then keeps its former values.
bool CQuestInfo::Read(StreamWrapper& lf) {
    int32_t id = 0;
    int64_t start = 0;
    bool track = false;
    const bool whole = lf.ReadInt(id) == 4 && lf.ReadLong(start) == 8 && lf.ReadBool(track) == 1;
    if (!whole) {
        DebugCustom::LogError("CQuestInfo.Read: the stream ends inside a quest record");
        return false;
    }
    nQuestID = id;
    m_lStartTime = start;
    bTrack = track;
    // The stream carries no progress, and the old quest's must not count for the new id.
    m_dicReq.Clear();
    return true;
}
