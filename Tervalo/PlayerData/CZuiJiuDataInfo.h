#pragma once
// The main role's drunkenness: drinking level and experience, the current
// value and the buff in force (0 for none).

#include <cstdint>

class S_ZuiJiuDataInfo;
class StreamWrapper;

class CZuiJiuDataInfo {
public:
    void Init() { *this = CZuiJiuDataInfo{}; }
    void Clear() {
        Init();
        m_nLevel = 0;
    }

    int32_t GetLevel() const { return static_cast<int32_t>(m_nLevel); }
    int32_t GetExp() const { return static_cast<int32_t>(m_nExp); }
    int32_t GetValue() const { return static_cast<int32_t>(m_nValue); }
    int32_t GetBuffID() const { return static_cast<int32_t>(m_nBuffID); }
    void SetLevel(int32_t nValue) { m_nLevel = nValue; }
    void SetExp(int32_t nValue) { m_nExp = nValue; }
    void SetZuiJiuValue(int32_t nValue) { m_nValue = nValue; }
    void SetBuffID(int32_t nValue) { m_nBuffID = nValue; }

    void InitData(const CZuiJiuDataInfo* info);
    void SetServerData(const S_ZuiJiuDataInfo* info);
    // Level, experience, value, buff id: signed 64-bit each.
    void WriteData(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record; nothing changes then.
    bool ReadData(StreamWrapper& lf);

private:
    int64_t m_nLevel = 1;
    int64_t m_nExp = 0;
    int64_t m_nValue = 0;
    int64_t m_nBuffID = 0;
};
