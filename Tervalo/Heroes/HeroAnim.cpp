#include "Tervalo/Heroes/HeroAnim.h"

#include "Tervalo/Quests/NpcAskLogic.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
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

void HeroAnim::OnNpcAsk_End() {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->OnNpcAsk_End();
}

void HeroAnim::OnDuBoAnim_End() {
    if (NpcAskLogic* ask = NpcAskLogic::GetInstance()) ask->DuBoAnimCallBack();
}

void HeroAnim::OnWriterEnd() {
    if (NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance()) dialog->OnWriterEnd();
}

void HeroAnim::RegisterMethods(stage::MethodTable& t) {
    t.Add(kCloseSleepCallBack, [this] { CloseSleepCallBack(); });
    t.Add(kCloseEquipIntensify, [this] { CloseEquipIntensify(); });
    t.Add(kOnNpcAsk_End, [this] { OnNpcAsk_End(); });
    t.Add(kOnDuBoAnim_End, [this] { OnDuBoAnim_End(); });
    t.Add(kOnWriterEnd, [this] { OnWriterEnd(); });
}
