// The main role's fight speed as the engine's time scale.

#include <algorithm>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"

namespace {

// A speed in tenths as the engine's time scale, at most 5, and 1 for a speed
// of 0 or less.
float SpeedTimeScale(std::int32_t nSpeed) {
    if (nSpeed <= 0) return 1.0f;
    return std::min(5.0f, static_cast<float>(nSpeed) / 10.0f);
}

}  // namespace

float LogicCommon::GetTimeScale(bool bAddBuff) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return 1.0f;
    return SpeedTimeScale(role->GetCurFightSpeed(bAddBuff));
}
