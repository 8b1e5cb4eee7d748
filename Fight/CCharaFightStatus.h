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

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The status records of one fighter, counting across the process how many
// record sets hold at least one status. A frame's creatures ask that count
// before each reads its own set: while no fighter anywhere carries a status
// (the map between fights) none of them touches its store. Every way a
// record is added or goes (here or by a caller writing the set) passes
// through these members, so the count cannot miss one.
class StatusRecords {
public:
    using Map = stage::OrderedMap<std::int32_t, std::shared_ptr<CCharacterBodyStatus>>;
    using Value = std::shared_ptr<CCharacterBodyStatus>;

    StatusRecords() = default;
    StatusRecords(const StatusRecords& other) : map_(other.map_) { Recount(); }
    StatusRecords(StatusRecords&& other) noexcept : map_(std::move(other.map_)) {
        other.Recount();
        Recount();
    }
    StatusRecords& operator=(const StatusRecords& other) {
        if (this != &other) {
            map_ = other.map_;
            Recount();
        }
        return *this;
    }
    StatusRecords& operator=(StatusRecords&& other) noexcept {
        if (this != &other) {
            map_ = std::move(other.map_);
            other.Recount();
            Recount();
        }
        return *this;
    }
    ~StatusRecords() {
        if (counted_) holding_.fetch_sub(1, std::memory_order_relaxed);
    }

    const Value* Find(std::int32_t id) const { return map_.Find(id); }
    void Set(std::int32_t id, Value record) {
        map_.Set(id, std::move(record));
        Recount();
    }
    bool Remove(std::int32_t id) {
        const bool removed = map_.Remove(id);
        Recount();
        return removed;
    }
    void Clear() {
        map_.Clear();
        Recount();
    }
    std::int32_t Count() const { return map_.Count(); }
    auto begin() const { return map_.begin(); }
    auto end() const { return map_.end(); }

    // The record sets of the process that hold a status now.
    static std::int32_t Holding() { return holding_.load(std::memory_order_relaxed); }

private:
    void Recount() {
        const bool holds = map_.Count() > 0;
        if (holds == counted_) return;
        counted_ = holds;
        holding_.fetch_add(holds ? 1 : -1, std::memory_order_relaxed);
    }

    Map map_;
    bool counted_ = false;
    static inline std::atomic<std::int32_t> holding_{0};
};

class CCharaFightStatus {
public:
    using StatusMap = StatusRecords;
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
    // False while no fighter of the process carries a status, so that no
    // store needs to be read to know its own is empty.
    static bool AnyStatusLies() { return StatusRecords::Holding() > 0; }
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
