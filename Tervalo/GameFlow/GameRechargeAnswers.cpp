
#include <cstdint>

#include "Tervalo/GameFlow/GameMainRoleHost.h"
#include "Tervalo/Shops/VPRcLogic.h"

