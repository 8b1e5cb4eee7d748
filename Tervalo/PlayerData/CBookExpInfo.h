#pragma once
// Reading level and experience of one book type.

#include <cstdint>

class S_BookExpInfo;
class StreamWrapper;

class CBookExpInfo {
public:
    void Init() { SetData(1, 0, 0); }
    void Clear() { SetData(0, 0, 0); }

    int32_t GetType() const { return static_cast<int32_t>(m_nType); }
    int32_t GetLevel() const { return static_cast<int32_t>(m_nLevel); }
    int32_t GetExp() const { return static_cast<int32_t>(m_nExp); }
    void SetType(int32_t nValue) { m_nType = nValue; }
    void SetLevel(int32_t nValue) { m_nLevel = nValue; }
    void SetExp(int32_t nValue) { m_nExp = nValue; }
    void SetData(int32_t nLevel, int32_t nExp, int32_t nType) {
        m_nLevel = nLevel;
        m_nExp = nExp;
        m_nType = nType;
    }

    void InitData(const CBookExpInfo* info);
    void SetServerData(const S_BookExpInfo* info);
    // Type, level, experience: signed 64-bit each.
    void WriteData(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record; nothing changes then.
    bool ReadData(StreamWrapper& lf);

private:
    int64_t m_nType = 0;
    int64_t m_nLevel = 1;
    int64_t m_nExp = 0;
};
