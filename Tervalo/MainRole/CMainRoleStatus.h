#pragma once
// The main role's live timed statuses: at most one per status class, keyed
// by the class index of the status row, with the fourteen sums of their
// rows' modifiers that the rest of the game adds in. A status is applied in
// play (by id: extended, refreshed or replaced by the row's rules), from the
// server's buff list or from the saved copy at world entry, and leaves only
// through the expiry check or ClearAllStatus.
//
// Times are whole seconds of server time, except the run time, which counts
// frame seconds. A status has run out when either has reached its duration.

#include <cstdint>
#include <list>
#include <memory>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/CMainRoleStatusInfo.h"
#include "Tervalo/Records/CMRStatusInfo.h"

class CAltarBuffPair;
class CMainRole;

class CMainRoleStatus {
public:
    // The owner answers for bought statuses and keeps the saved copy; a
    // holder without one treats no status as bought and keeps no copy.
    explicit CMainRoleStatus(CMainRole* owner = nullptr) : m_pOwner(owner) {}

    // The fourteen sums to 0.
    void Init();
    bool CanAddStatus(std::int32_t nStatusID) const;
    // A buff gained in play; false (nothing changes) without a row.
    bool ApplyStatus(std::int32_t nStatusID);
    // A record of the server's buff list: taken as sent, need-save off.
    bool ApplyStatus(const CMRStatusInfo* info);
    // Recomputes the sums and the view range that depends on them.
    void CheckStatusVal();
    // Adds the frame time to the run time of every live status.
    void Update(float fTime, float fDeltaTime);
    // The expiry check: true when some status ran out; their ids are
    // appended to the list.
    bool CheckStatusClear(std::list<std::int32_t>& lstKillStatus);
    std::int32_t GetStatusNumber() const { return m_dicBuffer.Count(); }
    const std::list<std::int32_t>& GetStatusList() const { return m_lstStatusID; }
    const stage::OrderedMap<std::int32_t, CMRStatusInfo>& GetAllBuffer() const { return m_dicBuffer; }
    // Sums to 0, every status gone; no tips and no change of the saved copy.
    void ClearAllStatus();
    // The saved copy of the master block, on entering the world; ids
    // without a row are skipped.
    void InitStatus(const stage::OrderedMap<std::int32_t, CMainRoleStatusInfo>& saved);
    // Run times from the server clock.
    void InitStatusRunTime();

    // The status table's row; null without the table or the row.
    static std::shared_ptr<const CAltarBuffPair> Row(std::int32_t nStatusID);
    // Seconds since the start, as the server clock says; 32-bit with wrap.
    static std::int32_t Elapsed(const CMRStatusInfo& info);

    // class index -> live status
    stage::OrderedMap<std::int32_t, CMRStatusInfo> m_dicBuffer;
    // The ids of the live statuses, in the order they were last applied.
    std::list<std::int32_t> m_lstStatusID;
    // Scratch: the class indexes that ran out in an expiry check.
    std::list<std::int32_t> m_lstKill;

    float m_fBuff_MoveSpeed = 0.0f;
    std::int32_t m_fBuff_FightSpeed = 0;
    float m_fBuff_ExpMut = 0.0f;
    float m_fBuff_LiLianMut = 0.0f;
    float m_fBuff_MoneyMut = 0.0f;
    float m_fBuff_AllAtt = 0.0f;
    float m_fBuff_AllDef = 0.0f;
    float m_fBuff_AllCDTime = 0.0f;
    float m_fBuff_View = 0.0f;
    float m_fBuff_AllHP = 0.0f;
    float m_fBuff_AllDamDeep = 0.0f;
    float m_fBuff_AllDamCut = 0.0f;
    float m_fBuff_AllHit = 0.0f;
    float m_fBuff_AllMiss = 0.0f;

private:
    // The slot of the class takes the status: a replaced id leaves the id
    // list and the new one is appended once.
    CMRStatusInfo& TakeSlot(std::int32_t nClassIndex, std::int32_t nStatusID);
    bool IsBought(std::int32_t nStatusID) const;

    CMainRole* m_pOwner = nullptr;
};
