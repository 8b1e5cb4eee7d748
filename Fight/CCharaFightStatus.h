#pragma once
// The statuses lying on one fighter: their records, the order they were
// first applied in (the status icons), their merged attribute bonuses and the
// special-status bits now on. Every value of a status arrives through
// ApplyStatus; the set reads no table.
//
// The maps walk in insertion order (a freed slot is reused last-freed-first);
// expiry lists and the status layer are written in that order.

#include "Fight/CCharacterBodyStatus.h"
#include "Fight/CFightingLV2.h"
#include "HaldenEngine/DataWeight.h"
#include "Fight/ESpecialStatusFlag.h"
#include "Fight/enumStatusAnim.h"
#include "Stage/runtime/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class CCharaFightStatus {
public:
    using StatusMap = stage::OrderedMap<std::int32_t, std::shared_ptr<CCharacterBodyStatus>>;
    // Fight attribute number (enumFightingLV2) to its bonus.
    using LV2DataMap = stage::OrderedMap<int, DataWeight::SingleUnion>;
    using StatusList = std::vector<std::shared_ptr<CCharacterBodyStatus>>;

    // Adds, refreshes or stacks one status; false, changing nothing, when its
    // stack is already at nMaxCount. The stack never passes 99.
    bool ApplyStatus(std::int32_t iStatusID, std::int32_t iStatusLevel, std::uint64_t iStatusMaster, bool bLastOne,
                     std::uint32_t dwMasterDbId, const LV2DataMap* dicInfo, std::int32_t nContinuesDamage,
                     float dwDurationTime, bool bIsWaiGong, std::int32_t nMaxCount, std::int32_t nAddCount,
                     std::int32_t nSpeValue, std::int32_t nSpeType, std::int32_t nMaxClear, bool bCanRepeatAdd,
                     std::int32_t nProIndex);

    // The status applied last sets an attribute's bonus; bonuses never add up.
    void UpdateLV2Data(const LV2DataMap* dicInfo);
    // Drops every attribute dicInfo names, whichever status set it.
    void DelLV2Data(const LV2DataMap* dicInfo);
    // The merged bonuses become the status layer (after zeroing it with
    // bReset); the finals are left to the owner. False without a set.
    bool ApplyStatusAttr(CFightingLV2* pFight, bool bReset) const;

    void Update(float fTime, float fDTime);
    // Removes the statuses whose time has run out and appends their ids to
    // lstKillStatus, in map order; false when none expired.
    bool CheckStatusClear(std::vector<std::int32_t>& lstKillStatus, float fDTime);
    bool DelStatus(std::int32_t nStatusId);
    // Removes the record only, and only while 1 to 32 statuses are active.
    bool ClearStatusFromID(std::int32_t StatusID);
    void ClearBuffer(std::span<const std::int32_t> lstID, std::uint32_t eSpeFlag);
    // Dispel: the listed statuses go, and Freeze, Stun and ElementDamage end.
    void ClearDBuffer(std::span<const std::int32_t> lstID);

    void ApplySpecialStatusFlag(std::uint32_t flag) { m_eSpecialStatusFlag |= flag; }
    void ClearSpecialStatusFLAG(std::uint32_t flag) { m_eSpecialStatusFlag &= ~flag; }
    bool IsInterrupt() const { return (m_eSpecialStatusFlag & (eSSF_Stun | eSSF_Freeze)) != 0; }
    // Empties every container; the bits and the animation stay.
    void Clear();

    std::vector<std::int32_t>& GetStatusList() { return m_lstStatusID; }
    StatusMap& GetFightStatus() { return m_pstBodyStatus; }
    StatusMap& GetMgr() { return m_pstBodyStatus; }
    std::int32_t GetEanbleStatusNum() const { return m_pstBodyStatus.Count(); }
    std::shared_ptr<CCharacterBodyStatus> GetStateDataByID(std::int32_t nStateID) const;
    StatusList GetWaiGongStatusList() const;
    // Sum of nCount x nSpeValue over the stacked records of one special type,
    // wrapping in 32 bits.
    std::int32_t GetStateAddDamByType(std::int32_t nStateType) const;
    enumStatusAnim GetCurStatusAnim() const { return m_nCurStatusAnim; }
    bool CheckBodyStatusVal() const { return true; }
    bool ClearStatusByValue() { return false; }
    void ClearStatusClearID() {}

    StatusMap m_pstBodyStatus;
    std::vector<std::int32_t> m_lstStatusID;
    std::vector<std::int32_t> m_lstKill;  // scratch of CheckStatusClear
    LV2DataMap m_dicDataLV2;
    enumStatusAnim m_nCurStatusAnim = eStatusAnim_None;  // nothing assigns it yet
    std::uint32_t m_eSpecialStatusFlag = eSSF_None;
    std::vector<std::int32_t> m_lstShowSecretStateID;

private:
    void RemoveFromStatusList(std::int32_t nStatusId);
};
