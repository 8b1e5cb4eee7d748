#include "Tervalo/World/GameMainLogicHost.h"

#include <memory>

#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Heroes/HeroBattleData.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Items/TuJianData.h"
#include "Tervalo/Messages/Msg_C_S_ReqCartData.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

bool GameMainLogicHost::ChangeTo(eAllUIs from, eAllUIs to) {
    AllUIDefines* registry = GameLogicManager::GetInstance().UILogic();
    return registry != nullptr && registry->ChangeTo(from, to);
}

void GameMainLogicHost::ShowTuJian() { TuJianData::GetInstance().ShowTuJian(); }

bool GameMainLogicHost::TuJianHasReward() {
    return TuJianData::GetInstance().IsHaveReward(static_cast<std::int32_t>(eTuJian_Type::eType_Max));
}

void GameMainLogicHost::ReqCartData(bool bRefresh) {
    std::unique_ptr<Msg_C_S_ReqCartData> msg =
        NetworkUtility::CreateMsg<Msg_C_S_ReqCartData>(Msg_C_S_ReqCartData::kMsgType);
    if (!msg) return;
    msg->bRefresh = bRefresh;
    MsgMgr::GetInstance().InsertMsg(std::move(msg));
}

void GameMainLogicHost::OpenFormation() { HeroBattleData::GetInstance().SetCurOpenType(eType_None); }

void GameMainLogicHost::TryBattle() {
    if (HeroBattleLogic* screen = HeroBattleLogic::GetInstance()) screen->TryBattle();
}

void GameMainLogicHost::SetCurSelWorldMapID(std::int32_t nMapID) { BigMapData::GetInstance().CurSelWorldMapID(nMapID); }

void GameMainLogicHost::ReqReturnMainCity(bool bDie, bool bUseSilver, bool bStuck, bool bAds) {
    if (MainProbeLogic* probe = MainProbeLogic::GetInstance()) probe->ReqReturnMainCity(bDie, bUseSilver, bStuck, bAds);
}
