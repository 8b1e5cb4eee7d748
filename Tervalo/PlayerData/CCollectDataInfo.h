#pragma once
// Level and experience of one life skill. The gathering and making skills
// use it as it stands; fishing, growing and hunting add their own state on
// top. Stored as 64-bit values and handed out through their low 32 bits.

#include <cstdint>

class S_CollectDataInfo;
class StreamWrapper;

class CCollectDataInfo {
public:
    CCollectDataInfo() { Init(); }

    // Level 1, experience 0.
    void Init() { SetData(1, 0); }
    // Level 0, experience 0.
    void Clear() { SetData(0, 0); }

    int32_t GetLevel() const { return static_cast<int32_t>(m_nLevel); }
    int32_t GetExp() const { return static_cast<int32_t>(m_nExp); }
    void SetLevel(int32_t nValue) { m_nLevel = nValue; }
    void SetExp(int32_t nValue) { m_nExp = nValue; }
    void SetData(int32_t nLevel, int32_t nExp) {
        m_nLevel = nLevel;
        m_nExp = nExp;
    }

    void InitData(const CCollectDataInfo* info);
    void SetServerData(const S_CollectDataInfo* info);

    // Level and experience, 8 bytes each.
    void WriteData(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record; nothing changes then.
    bool ReadData(StreamWrapper& lf);

protected:
    // The stored 64-bit values as they are (a read stream form).
    void TakeLevelAndExp(int64_t nLevel, int64_t nExp) {
        m_nLevel = nLevel;
        m_nExp = nExp;
    }

private:
    int64_t m_nLevel = 1;
    int64_t m_nExp = 0;
};
