// The main role's fight speed as the engine's time scale.

#include <algorithm>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"

namespace {

// A speed in tenths as the engine's time scale, at most 5, and 1 for a speed
// of 0 or less.
float SpeedTimeScale(std::int32_t nSpeed) {
    if (nSpeed <= 0) return 1.0f;
    return std::min(5.0f, static_cast<float>(nSpeed) / 10.0f);
}

}  // namespace

float RoleLogicCommon::GetTimeScale(bool bAddBuff) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return 1.0f;
    return SpeedTimeScale(role->GetCurFightSpeed(bAddBuff));
}

void RoleLogicCommon::CheckTimeScale(bool bCanOpen) {
    float fScale = 1.0f;
    if (bCanOpen) {
        const CommonXML& common = CommonXML::Instance();
        fScale = common.m_bTestOpenSpeed ? common.m_fTestFightSpeed : GetTimeScale(true);
    }
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    if (clock.TimeScale() != fScale) clock.SetTimeScale(fScale);
}
