#include "Tervalo/Heroes/HeroAnim.h"

#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Town/SleepLogic.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicHost.h"
#include "Utilites/Logging/DebugCustom.h"

void HeroAnim::CloseSleepCallBack() {
    DebugCustom::Log("CloseSleepCallBack");
    if (SleepLogic* sleep = SleepLogic::GetInstance()) sleep->SetVisible(false);
}

void HeroAnim::CloseEquipIntensify() {
    if (!s_bCloseEquipIntensify) return;
    s_bCloseEquipIntensify = false;
    if (Logic* tips = Logic::Host().FindLogicModule(eUI_ItemInfoTips)) tips->SetVisible(false);
}

void HeroAnim::CloseDoneBattle() {
    DebugCustom::Log("CloseDoneBattle");
    if (DoneBattleLogic* screen = DoneBattleLogic::GetInstance()) screen->CloseDoneBattle();
}

void HeroAnim::RegisterMethods(stage::MethodTable& t) {
    t.Add(kCloseSleepCallBack, [this] { CloseSleepCallBack(); });
    t.Add(kCloseEquipIntensify, [this] { CloseEquipIntensify(); });
    t.Add(kCloseDoneBattle, [this] { CloseDoneBattle(); });
}
