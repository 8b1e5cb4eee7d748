#include "Tervalo/World/GameMainLogicHost.h"

#include <memory>

#include "Tervalo/Items/TuJianData.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

bool GameMainLogicHost::ChangeTo(eAllUIs from, eAllUIs to) {
    AllUIDefines* registry = AllUIDefines::Current();
    return registry != nullptr && registry->ChangeTo(from, to);
}

void GameMainLogicHost::ShowTuJian() { TuJianData::GetInstance().ShowTuJian(); }

bool GameMainLogicHost::TuJianHasReward() {
    return TuJianData::GetInstance().IsHaveReward(static_cast<std::int32_t>(eTuJian_Type::eType_Max));
}

void GameMainLogicHost::ReqReturnMainCity(bool bDie, bool bUseSilver, bool bStuck, bool bAds) {
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ReqReturnMainCity(bDie, bUseSilver, bStuck, bAds);
}
