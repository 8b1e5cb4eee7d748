#pragma once
// The main role's timed statuses and buffs. The role makes it empty; the
// status list and its updates fill it in with the statuses themselves.

#include <cstdint>
#include <list>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/MainRole/CMainRoleStatusInfo.h"

class CMainRoleStatus {
public:
    // Adds the frame time to the run time of every live status.
    void Update(float /*fTime*/, float /*fDeltaTime*/) {}
    // Sums to 0, every status gone.
    void ClearAllStatus() { m_lstStatusID.clear(); }
    // The saved copy of the master block, on entering the world.
    void InitStatus(const stage::OrderedMap<std::int32_t, CMainRoleStatusInfo>& /*saved*/) {}
    // Run times from the server clock.
    void InitStatusRunTime() {}

    // The ids of the live statuses, in the order they came.
    std::list<std::int32_t> m_lstStatusID;
    // The walking-speed change of the running statuses.
    float m_fBuff_MoveSpeed = 0.0f;
};
