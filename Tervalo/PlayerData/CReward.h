#pragma once
// One item of a treasure-house reward; the values are 64-bit, handed out as
// int32.

#include <cstdint>

struct SReward;

class CReward {
public:
    std::int32_t GetItemID() const { return static_cast<std::int32_t>(strItemID); }
    std::int32_t GetItemCnt() const { return static_cast<std::int32_t>(strItemCnt); }
    std::int32_t GetQuality() const { return static_cast<std::int32_t>(strQuality); }
    void SetItemID(std::int32_t v) { strItemID = v; }
    void SetItemCnt(std::int32_t v) { strItemCnt = v; }
    void SetQuality(std::int32_t v) { strQuality = v; }
    // Nothing for a null record.
    void InitData(const CReward* info);
    void SetServerData(const SReward* info);
    void Clear() { strItemID = strItemCnt = strQuality = 0; }

    std::int64_t strItemID = 0;
    std::int64_t strItemCnt = 0;
    std::int64_t strQuality = 0;
};
