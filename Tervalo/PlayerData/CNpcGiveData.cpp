/*
 * Moves one NPC gift between the kept object, its server record and the stream, always as the same
 * three int32 values.
 */
#include "Tervalo/PlayerData/CNpcGiveData.h"

#include "Tervalo/Records/S_NpcGiveData.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamWrapper.h"

void CNpcGiveData::InitData(const CNpcGiveData* info) {
    if (info == nullptr) return;
    m_nNpcID = info->m_nNpcID;
    m_nItemID = info->m_nItemID;
    m_nItemCount = info->m_nItemCount;
}

void CNpcGiveData::SetServerData(const S_NpcGiveData* info) {
    if (info == nullptr) return;
    m_nNpcID = info->m_nNpcID;
    m_nItemID = info->m_nItemID;
    m_nItemCount = info->m_nItemCount;
}

void CNpcGiveData::WriteData(StreamWrapper& lf) const {
    lf.WriteInt(m_nNpcID);
    lf.WriteInt(m_nItemID);
    lf.WriteInt(m_nItemCount);
}

// Reads into locals and assigns at the end, so a stream that ends after one or two values leaves
// the old gift whole. Each ReadInt must report its full 4 bytes.
bool CNpcGiveData::ReadData(StreamWrapper& lf) {
    std::int32_t npc = 0;
    std::int32_t item = 0;
    std::int32_t count = 0;
    if (lf.ReadInt(npc) != 4 || lf.ReadInt(item) != 4 || lf.ReadInt(count) != 4) {
        DebugCustom::LogError("CNpcGiveData.ReadData: the stream ends inside the record");
        return false;
    }
    m_nNpcID = npc;
    m_nItemID = item;
    m_nItemCount = count;
    return true;
}

// The way back from SetServerData: the record takes the same three fields, and a null source
// leaves it untouched.
void S_NpcGiveData::InitLocalData(const CNpcGiveData* obj) {
    if (obj == nullptr) return;
    m_nNpcID = obj->m_nNpcID;
    m_nItemID = obj->m_nItemID;
    m_nItemCount = obj->m_nItemCount;
}
