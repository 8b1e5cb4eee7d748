/*
 * Answers the codex's red dot by asking TuJianData with eType_Max.
 */
#include "Tervalo/World/GameMainLogicHost.h"

#include "Tervalo/Items/TuJianData.h"

bool GameMainLogicHost::TuJianHasReward() {
    return TuJianData::GetInstance().IsHaveReward(static_cast<std::int32_t>(eTuJian_Type::eType_Max));
}
