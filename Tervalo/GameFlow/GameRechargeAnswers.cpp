// The recharge flow's answers to the main role: a payment the server
// control channel confirms reaches the analytics, and the main role reads
// the bought fight speed.

#include <cstdint>
#include <memory>
#include <string>

#include "Stage/runtime/NumberText.h"
#include "Tervalo/GameFlow/GameMainRoleHost.h"
#include "Tervalo/Shops/VPRcLogic.h"

// The server control channel passes no order number: the empty text is 0.
void GameMainRoleHost::BSucceed(std::int32_t nItemID, bool bRestore, const std::string& strOrderID) {
    std::int64_t order = 0;
    if (!strOrderID.empty() && !stage::TryParseInt64(strOrderID, order)) order = 0;
    VPRcLogic::BSucceed(nItemID, bRestore, order);
}

std::int32_t GameMainRoleHost::GetBuyFightSpeed() { return VPRcLogic::GetBuyFightSpeed(); }
