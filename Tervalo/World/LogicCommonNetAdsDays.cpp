// Reply 1273: the advert days' reward taken refreshes the town HUD.

#include "Tervalo/Messages/Msg_S_C_AckAdsDaysReward.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/RoleRecordNet.h"

bool RoleRecordNet::OnMsgAckAdsDaysReward(Msg_S_C_AckAdsDaysReward& msg) {
    if (msg.nResult == 0) {
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->Refresh();
    }
    return true;
}
