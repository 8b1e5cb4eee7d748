#pragma once
// One book being read: its item id and the experience gathered from it.

#include <cstdint>

class S_BookDataInfo;
class StreamWrapper;

class CBookDataInfo {
public:
    void Init() { SetData(1, 0); }
    void Clear() { SetData(0, 0); }

    int32_t GetItemID() const { return static_cast<int32_t>(m_nItemID); }
    int32_t GetItemExp() const { return static_cast<int32_t>(m_nItemExp); }
    void SetItemID(int32_t nValue) { m_nItemID = nValue; }
    void SetItemExp(int32_t nValue) { m_nItemExp = nValue; }
    void SetData(int32_t nItemID, int32_t nItemExp) {
        m_nItemID = nItemID;
        m_nItemExp = nItemExp;
    }

    void InitData(const CBookDataInfo* info);
    void SetServerData(const S_BookDataInfo* info);
    // Item id, experience: signed 64-bit each.
    void WriteData(StreamWrapper& lf) const;
    // False, logged, when the stream ends inside the record; nothing changes then.
    bool ReadData(StreamWrapper& lf);

private:
    int64_t m_nItemID = 1;
    int64_t m_nItemExp = 0;
};
