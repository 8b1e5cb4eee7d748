#pragma once
// The main role where the game keeps it: the player manager's master, made
// as the game makes it. Forget takes it back (with every player), so the
// creatures then see no main role.

#include <cstdint>
#include <memory>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"

namespace mainroletest {

inline std::shared_ptr<CMainRole> Master(std::uint64_t uId = 1001) {
    return GamePlayerMgr::GetInstance().CreateMaster(uId);
}

inline void Forget() { GamePlayerMgr::ResetInstance(); }

}  // namespace mainroletest
