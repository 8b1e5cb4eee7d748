#pragma once
// The achievements' progress: each achievement row names a quest counter
// and a target, and a finish quest whose done state means "claimed"; the
// counters are the main role's quest states, so nothing is kept here but
// the main role, taken on first use and forgotten at log-out. Counter ids
// are valid from 1200 to 5999. Main thread only.

#include <cstdint>
#include <memory>

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CAchievementPair;
class CMainRole;

class GameAchieveMgr : public Singleton, public InstanceHolder<GameAchieveMgr> {
public:
    static constexpr std::int32_t kFirstCounter = 1200;
    static constexpr std::int32_t kLastCounter = 5999;

    GameAchieveMgr() : Singleton(true) {}

    // Forgets the main role.
    void ClearAll() { m_pMaster.reset(); }
    bool HasMaster() const { return !m_pMaster.expired(); }
    // The counter's value; 0 without a main role, and 0, logged, for an id
    // outside 1200..5999.
    std::int32_t GetAchieveQuest(std::int32_t nQuestID);
    // The value of the row's counter; 0 without a main role or row.
    std::int32_t GetAchieve(std::int32_t nAchID);
    // The claim: request 38 when the counter reached the target and the
    // finish quest is not done; an out-of-range id is logged and sends
    // nothing.
    void DoneAchieve(std::int32_t nAchID);
    void CheckAchieve(std::int32_t /*eType*/, std::int32_t /*nValue*/, std::int32_t /*nValue2*/, bool /*bSet*/) {}

    // The three states of a row over the main role's counters.
    bool IsDone(const CAchievementPair& row);
    bool IsReached(const CAchievementPair& row);
    bool IsClaimable(const CAchievementPair& row) { return IsReached(row) && !IsDone(row); }

    static bool InRange(std::int32_t nID) { return nID >= kFirstCounter && nID <= kLastCounter; }

private:
    std::shared_ptr<CMainRole> Master();
    // The counter without the range check's log line (the range is checked).
    std::int32_t Value(std::int32_t nID);

    std::weak_ptr<CMainRole> m_pMaster;
};
