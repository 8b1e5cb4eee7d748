// The recharge flow's answer to the main role: the bought products with a
// VIP level.

#include <cstdint>

#include "Tervalo/GameFlow/GameMainRoleHost.h"
#include "Tervalo/Shops/VPRcLogic.h"

std::int32_t GameMainRoleHost::BuyVIPCount() { return VPRcLogic::BuyVIPCount(); }
