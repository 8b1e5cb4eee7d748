/*
 * Keeps timed statuses in slots by class index and turns their table rows into summed modifiers.
 * Statuses enter through the two ApplyStatus forms or InitStatus, which all take a slot through
 * TakeSlot, fill it and then call CheckStatusVal to rebuild the sums. Update advances the
 * frame-counted run time, while Elapsed reads the server clock; CheckStatusClear compares both
 * with the duration and removes what ran out. The slot map and the id list describe the same
 * statuses, so a change to one must be matched in the other.
 */
#include "Tervalo/MainRole/CMainRoleStatus.h"

#include <algorithm>
#include <memory>

#include "Stage/runtime/NumberText.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloUtil/Tables/CAltarBuffTable.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"

namespace {

std::shared_ptr<const CAltarBuffPair> StatusRow(std::int32_t nStatusID) { return CMainRoleStatus::Row(nStatusID); }

std::int64_t Now() { return CServerTime::Instance().GetNowTime(false); }

// Remaining seconds of a live status, wrapping as the 32-bit values do.
std::int32_t Remaining(const CMRStatusInfo& info) {
    // With a duration of 60 and 45 elapsed this gives 15; past the end it goes negative, as 60 and
    // 70 give -10.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(info.nActualTime) -
                                     static_cast<std::uint32_t>(CMainRoleStatus::Elapsed(info)));
}

// Removing one match is enough, because TakeSlot never appends an id that is already in the list.
void RemoveFirst(std::list<std::int32_t>& list, std::int32_t value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

void LogNoRow(std::int32_t nStatusID, const char* what) {
    DebugCustom::LogError("status " + stage::IntegerToString(nStatusID) + " has no row in AltarBuff; " + what);
}

}  // namespace

std::shared_ptr<const CAltarBuffPair> CMainRoleStatus::Row(std::int32_t nStatusID) {
    const std::shared_ptr<CAltarBuffTable>& table = CAltarBuffTable::Instance();
    return table ? table->GetAltarBuffPair(nStatusID) : nullptr;
}

// Only the low 32 bits of both times count, and the unsigned subtraction stays right across a
// wrap: a start of 4294967290 and a now of 4294967300 become 4294967290 and 4, and the difference
// is 10.
std::int32_t CMainRoleStatus::Elapsed(const CMRStatusInfo& info) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Now()) -
                                     static_cast<std::uint32_t>(info.dwRealStartTime));
}

// Clears the sums only; the live statuses stay, which lets CheckStatusVal start from 0 and add
// them again.
void CMainRoleStatus::Init() {
    m_fBuff_MoveSpeed = 0.0f;
    m_fBuff_FightSpeed = 0;
    m_fBuff_ExpMut = 0.0f;
    m_fBuff_LiLianMut = 0.0f;
    m_fBuff_MoneyMut = 0.0f;
    m_fBuff_AllAtt = 0.0f;
    m_fBuff_AllDef = 0.0f;
    m_fBuff_AllCDTime = 0.0f;
    m_fBuff_View = 0.0f;
    m_fBuff_AllHP = 0.0f;
    m_fBuff_AllDamDeep = 0.0f;
    m_fBuff_AllDamCut = 0.0f;
    m_fBuff_AllHit = 0.0f;
    m_fBuff_AllMiss = 0.0f;
}

// Refuses only a status of the same id that still has more time left than the row's threshold.
// With a threshold of 30, 45 seconds left refuses and 20 accepts. Another id in the class, or a
// threshold below 1, is accepted. ApplyStatus does not ask this itself.
bool CMainRoleStatus::CanAddStatus(std::int32_t nStatusID) const {
    const auto row = StatusRow(nStatusID);
    if (!row) return false;
    const CMRStatusInfo* held = m_dicBuffer.Find(row->m_nClassIndex);
    if (held == nullptr || row->m_nCanReplacableMinTime < 1 || held->nStatusID != nStatusID) return true;
    // A status that has run out but has not been removed yet does not block a new one.
    return Elapsed(*held) >= held->nActualTime || Remaining(*held) <= row->m_nCanReplacableMinTime;
}

// The old id has to leave the list before the new one is appended; that also moves a status
// applied again to the end. The slot comes back with its old contents, so each caller decides what
// to overwrite.
CMRStatusInfo& CMainRoleStatus::TakeSlot(std::int32_t nClassIndex, std::int32_t nStatusID) {
    if (const CMRStatusInfo* held = m_dicBuffer.Find(nClassIndex)) RemoveFirst(m_lstStatusID, held->nStatusID);
    if (std::find(m_lstStatusID.begin(), m_lstStatusID.end(), nStatusID) == m_lstStatusID.end())
        m_lstStatusID.push_back(nStatusID);
    if (!m_dicBuffer.ContainsKey(nClassIndex)) m_dicBuffer.Set(nClassIndex, CMRStatusInfo{});
    return *m_dicBuffer.Find(nClassIndex);
}

bool CMainRoleStatus::ApplyStatus(std::int32_t nStatusID) {
    const auto row = StatusRow(nStatusID);
    if (!row) {
        LogNoRow(nStatusID, "not applied");
        return false;
    }
    const std::int64_t now = Now();
    const std::int32_t keep = row->GetKeepTime(false);
    std::int32_t duration = keep;
    // A live status of the same id with less than the threshold left is
    // extended: what remains is carried over.
    if (const CMRStatusInfo* held = m_dicBuffer.Find(row->m_nClassIndex);
        held != nullptr && row->m_nCanReplacableMinTime >= 1 && held->nStatusID == nStatusID &&
        Elapsed(*held) < held->nActualTime && Remaining(*held) < row->m_nCanReplacableMinTime) {
        // With a keep time of 60, a threshold of 30 and 20 seconds left, the new duration is 80,
        // counted from now.
        if (now > held->dwRealStartTime) duration = Remaining(*held) + keep;
    }
    CMRStatusInfo& slot = TakeSlot(row->m_nClassIndex, nStatusID);
    // The carried time had to be read before this, as the old contents are wiped. The run time
    // goes with them; otherwise the frames already counted would shorten the new duration.
    slot = CMRStatusInfo{};
    slot.nStatusID = row->m_nID;
    slot.nActualTime = duration;
    slot.dwRealStartTime = now;
    slot.m_bNeedSave = row->m_bSave;
    CheckStatusVal();
    return true;
}

bool CMainRoleStatus::ApplyStatus(const CMRStatusInfo* info) {
    if (info == nullptr) return false;
    const auto row = StatusRow(info->nStatusID);
    if (!row) {
        LogNoRow(info->nStatusID, "the server's record is not applied");
        return false;
    }
    CMRStatusInfo& slot = TakeSlot(row->m_nClassIndex, info->nStatusID);
    slot = *info;
    // The server's record does not say whether it is saved.
    slot.m_bNeedSave = false;
    // The frame count starts anew here; InitStatusRunTime can later set it from the server clock.
    slot.fRunRealTime = 0.0f;
    CheckStatusVal();
    return true;
}

// The sums are rebuilt from nothing instead of being adjusted, so a replaced or expired status
// needs no subtraction.
void CMainRoleStatus::CheckStatusVal() {
    Init();
    for (const auto& [nClassIndex, info] : m_dicBuffer) {
        const auto row = StatusRow(info.nStatusID);
        // A status whose row is not found adds nothing but keeps its slot.
        if (!row) continue;
        m_fBuff_MoveSpeed += row->m_fMoveSpeed;
        m_fBuff_FightSpeed += row->m_nFightSpeed;
        m_fBuff_ExpMut += row->m_fExpMut;
        m_fBuff_LiLianMut += row->m_fLiLianMut;
        m_fBuff_MoneyMut += row->m_fMoneyMut;
        m_fBuff_AllAtt += row->m_fAllAtt;
        m_fBuff_AllDef += row->m_fAllDef;
        m_fBuff_AllCDTime += row->m_fAllCDTime;
        m_fBuff_View += row->m_fSeeView;
        m_fBuff_AllHP += row->m_fAllHP;
        m_fBuff_AllDamDeep += row->m_fAllDamDeep;
        m_fBuff_AllDamCut += row->m_fAllDamCut;
        m_fBuff_AllHit += row->m_fAllHit;
        m_fBuff_AllMiss += row->m_fAllMiss;
    }
    // Called after the loop so that the view is worked out from the finished sums.
    GameTime::Instance().UpdateView();
}

void CMainRoleStatus::Update(float /*fTime*/, float fDeltaTime) {
    // Values change in place: the walk's order and stamp stay as they are.
    for (const auto& entry : m_dicBuffer) m_dicBuffer.Find(entry.first)->fRunRealTime += fDeltaTime;
}

bool CMainRoleStatus::IsBought(std::int32_t nStatusID) const {
    return m_pOwner != nullptr && m_pOwner->IsDiamondBuff(nStatusID);
}

// Works in two passes: the first only notes the classes that ran out, since removing entries would
// disturb the map being walked.
bool CMainRoleStatus::CheckStatusClear(std::list<std::int32_t>& lstKillStatus) {
    if (m_dicBuffer.Empty()) return false;
    m_lstKill.clear();
    for (const auto& entry : m_dicBuffer) {
        CMRStatusInfo& info = *m_dicBuffer.Find(entry.first);
        // A duration of 0 or less marks a status that this check never ends.
        if (info.nActualTime <= 0) continue;
        const bool ranOut = Elapsed(info) >= info.nActualTime || info.fRunRealTime >= static_cast<float>(info.nActualTime);
        // A bought status stays past its time, modifiers included, for as long as the owner calls
        // it bought.
        if (!ranOut || IsBought(info.nStatusID)) continue;
        info.dwRealStartTime = 0;
        m_lstKill.push_back(entry.first);
        RemoveFirst(m_lstStatusID, info.nStatusID);
        lstKillStatus.push_back(info.nStatusID);
    }
    if (m_lstKill.empty()) return false;
    for (const std::int32_t nClassIndex : m_lstKill) {
        const CMRStatusInfo& info = *m_dicBuffer.Find(nClassIndex);
        // The id is read from the slot, so the saved copy is told before the slot is removed.
        if (info.m_bNeedSave && m_pOwner != nullptr) m_pOwner->RemoveMainRoleStatus(info.nStatusID);
        m_dicBuffer.Remove(nClassIndex);
    }
    // The life skills drop the drink record once its status left the saved copy.
    if (m_pOwner != nullptr) m_pOwner->TryClearZuiJiuBuff();
    m_lstKill.clear();
    CheckStatusVal();
    return true;
}

void CMainRoleStatus::ClearAllStatus() {
    Init();
    m_dicBuffer.Clear();
    m_lstStatusID.clear();
    m_lstKill.clear();
}

// The map is not emptied first, so live statuses of other classes remain. When two saved records
// share a class, the later one takes the slot.
void CMainRoleStatus::InitStatus(const stage::OrderedMap<std::int32_t, CMainRoleStatusInfo>& saved) {
    for (const auto& [key, record] : saved) {
        const std::int32_t nStatusID = record.GetStatusID();
        const auto row = StatusRow(nStatusID);
        if (!row) {
            LogNoRow(nStatusID, "the saved status is skipped");
            continue;
        }
        // The run time of a status already in the slot is kept.
        CMRStatusInfo& slot = TakeSlot(row->m_nClassIndex, nStatusID);
        slot.nStatusID = nStatusID;
        slot.nActualTime = record.GetActualTime();
        slot.dwRealStartTime = record.GetTime();
        slot.m_bNeedSave = row->m_bSave;
    }
    // Once after the loop is enough, since the sums are rebuilt from all slots.
    CheckStatusVal();
}

// Brings the frame count level with the server clock: a status of 60 seconds that started 45
// seconds ago gets 45.0 and has 15 left on both.
void CMainRoleStatus::InitStatusRunTime() {
    for (const auto& entry : m_dicBuffer) {
        CMRStatusInfo& info = *m_dicBuffer.Find(entry.first);
        info.fRunRealTime = static_cast<float>(Elapsed(info));
    }
}
