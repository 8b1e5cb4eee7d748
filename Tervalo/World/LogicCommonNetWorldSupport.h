#pragma once
// What the world requests and replies of LogicCommonNet share: the main
// role, the position log at the role, and (Tervalo/Network/NetRequest.h)
// the world-map row of a map, the game's world answers and the queueing of
// a request.

#include <memory>
#include <string>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetRequest.h"

namespace worldnet {

// The player manager's master; null before the login made it.
inline std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

inline stage::Vector3 RolePos() {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetPos() : stage::Vector3{0.0f, 0.0f, 0.0f};
}

// A position log entry at the role's position.
inline void LogAtRole(const std::string& strInfo) { LogicCommonNet::ReqChangeMainRolePos(strInfo, RolePos()); }

// A random place around pos on the ground: a direction of whole steps
// drawn from -180 up to 180 on x and z, then a distance from fMinRadius up
// to fRadius (LogicCommonNetBossBoxes.cpp).
stage::Vector3 RandomPosInRangeEx(const stage::Vector3& pos, float fRadius, float fMinRadius);

}  // namespace worldnet
