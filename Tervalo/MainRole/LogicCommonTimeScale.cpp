// The main role's fight speed as the engine's time scale.

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleHost.h"

float LogicCommon::GetTimeScale(bool bAddBuff) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return 1.0f;
    return CMainRole::Host().GetTimeScale(role->GetCurFightSpeed(bAddBuff));
}
