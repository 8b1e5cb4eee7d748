#pragma once
// The item an NPC gives: NPC, item and count. Stream form: three int32 in
// that order.

#include <cstdint>

class S_NpcGiveData;
class StreamWrapper;

class CNpcGiveData {
public:
    void Init() { m_nNpcID = m_nItemID = m_nItemCount = 0; }
    void Clear() { Init(); }
    // Nothing for a null source.
    void InitData(const CNpcGiveData* info);
    void SetServerData(const S_NpcGiveData* info);
    void WriteData(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record.
    bool ReadData(StreamWrapper& lf);

    std::int32_t m_nNpcID = 0;
    std::int32_t m_nItemID = 0;
    std::int32_t m_nItemCount = 0;
};
