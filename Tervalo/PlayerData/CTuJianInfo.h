#pragma once
// The codex progress of one kind: the rewards claimed so far and the
// activated entries (entry id to itself).

#include "Stage/runtime/OrderedMap.h"
#include "TervaloUtil/Tables/eTuJian_Type.h"

#include <cstdint>

class S_TuJianInfo;

class CTuJianInfo {
public:
    eTuJian_Type CurTuJianShowType() const { return m_eType; }
    void CurTuJianShowType(eTuJian_Type eType) { m_eType = eType; }
    std::int32_t GetCurDoneCnt() const { return m_nCurDoneCnt; }
    void SetCurDoneCnt(std::int32_t nValue) { m_nCurDoneCnt = nValue; }
    const stage::OrderedMap<std::int32_t, std::int32_t>& GetActive() const { return m_dicActive; }
    std::int32_t GetActiveCount() const { return m_dicActive.Count(); }
    // False when the entry is active already.
    bool AddActive(std::int32_t nID) { return m_dicActive.TryAdd(nID, nID); }
    bool IsActiveTuJian(std::int32_t nID) const { return m_dicActive.ContainsKey(nID); }

    // Both add to the entries without emptying them; nothing for a null source.
    void InitData(const CTuJianInfo* info);
    void SetServerData(const S_TuJianInfo* info);
    void Clear();

    eTuJian_Type m_eType = eTuJian_Type::eType_Max;
    std::int32_t m_nCurDoneCnt = 0;
    stage::OrderedMap<std::int32_t, std::int32_t> m_dicActive;
};
