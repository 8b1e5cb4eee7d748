#pragma once
// One attack in the fight log of a fight the client simulated. The full form
// carries the ten status places and the nine result places; the compact form
// counts and the entries of the lists.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Records/SStatusInfo.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Utilites/Streams/NativeCursor.h"

class SVersifyFightDetail {
public:
    static constexpr int kStatusCount = 10;
    static constexpr int kResultCount = 9;
    // Bytes of the full form: 60 of its own fields and statuses, 9 results.
    static constexpr int kFullSize = 28 + kStatusCount * SStatusInfo::kSize + 2 +
                                     kResultCount * SVersifyFightResult::kFullSize;

    // Full form: every status and result place, empty ones as blank records.
    bool Write(NativeCursor& ptr) const;
    // Compact form: at most 10 statuses of m_lstAttackStatus and 9 results of
    // lstResult, each list after a count byte of the entries that follow.
    bool WriteEx(NativeCursor& ptr) const;
    bool Init(NativeCursor& ptr);
    bool InitEx(NativeCursor& ptr);

    // Copies the scalar fields, the first ten status places (the same status
    // objects) and the first nine results of the other's list (the same
    // objects) into the result places; nothing for a missing detail.
    void SetData(const std::shared_ptr<SVersifyFightDetail>& other);
    // Result `which` (0 to 8) of the list, or none.
    std::shared_ptr<SVersifyFightResult> GetTargetLastResult(int which) const;

    int32_t nFightTime = 0;
    uint8_t nAttackPos = 0;
    bool bMyHero = false;
    bool bJiaXue = false;
    bool bIsMutAtt = false;
    int32_t nUseItemID = 0;
    bool bNeedDoubleHit = false;
    bool bNeedStrike = false;
    uint8_t nDamCount = 0;
    int32_t nSrcHPRestore = 0;
    int32_t nSrcValue = 0;
    int32_t nStrikeDamage = 0;
    uint8_t nAttSkillIndex = 0;
    std::array<std::shared_ptr<SStatusInfo>, kStatusCount> lstAttackStatusID{};
    uint8_t nCurDanIndex = 0;
    uint8_t nTriggerMod = 0;
    std::array<std::shared_ptr<SVersifyFightResult>, kResultCount> vResults{};
    std::vector<std::shared_ptr<SVersifyFightResult>> lstResult;
    std::vector<std::shared_ptr<SStatusInfo>> m_lstAttackStatus;
    int16_t nSkillIndex = 0;
    bool bConnect = false;
    int32_t nMoveTargetPos = 0;
    std::vector<int32_t> m_lstShowEffSecretStateID;
    stage::OrderedMap<uint64_t, std::vector<int32_t>> m_dicHitPointEffSecretStateID;

private:
    void WriteHead(NativeCursor& ptr) const;
    void ReadHead(NativeCursor& ptr);
};
