#pragma once
// A monster a quest placed on a map. The difficulty is handled as a 32-bit
// value and stored as a 64-bit one, as the saves hold it.

#include <cstdint>

class S_TaskMonster;
class StreamWrapper;

class CTaskMonster {
public:
    void Init();
    void Clear();
    void InitData(const CTaskMonster* info);
    void SetServerData(const S_TaskMonster* info);
    int32_t GetMonsterDiff() const { return static_cast<int32_t>(m_nMonsterDiff); }
    void SetMonsterDiff(int32_t nValue) { m_nMonsterDiff = nValue; }
    void WriteData(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record; nothing changes then.
    bool ReadData(StreamWrapper& lf);

    int64_t m_lOnlyID = 0;
    float m_fPosX = 0.0f;
    float m_fPosY = 0.0f;
    int64_t m_nMonsterDiff = 0;
    int32_t m_nStationID = 0;
};
