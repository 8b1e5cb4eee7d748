#pragma once
// The outcome of one attack on one target in the fight log of a fight the
// client simulated. The full form carries the ten status places of
// lstTargetStatusID; the compact form a count and the statuses of
// m_lstTargetStatus.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Tervalo/Records/SStatusInfo.h"
#include "Utilites/Streams/NativeCursor.h"

class SVersifyFightResult {
public:
    static constexpr int kStatusCount = 10;
    // Bytes of the full form: 18 of fields, 10 statuses, the skill index.
    static constexpr int kFullSize = 18 + kStatusCount * SStatusInfo::kSize + 1;

    // Full form: every status place, an empty one as a blank status.
    bool Write(NativeCursor& ptr) const;
    // Compact form: a count byte and at most ten statuses of the list; the
    // count is the number of statuses that follow it.
    bool WriteEx(NativeCursor& ptr) const;
    // The two forms read back (tests and tools).
    bool Init(NativeCursor& ptr);
    bool InitEx(NativeCursor& ptr);

    uint8_t nTargetPos = 0;
    int32_t nTargetValue = 0;
    uint8_t bMiss = 0;
    uint8_t bWard = 0;
    bool bCriticalHit = false;
    int32_t nTagHP = 0;
    uint8_t nFuDongMod = 0;
    int16_t ustTrickID = 0;
    bool bStrike = false;
    uint8_t nGeDangRandMod = 0;
    uint8_t nCritRandMod = 0;
    std::array<std::shared_ptr<SStatusInfo>, kStatusCount> lstTargetStatusID{};
    uint8_t nTargetSkillIndex = 0;
    std::vector<std::shared_ptr<SStatusInfo>> m_lstTargetStatus;
    std::vector<int32_t> m_lstSecretStateID;

private:
    void WriteHead(NativeCursor& ptr) const;
    void ReadHead(NativeCursor& ptr);
};
