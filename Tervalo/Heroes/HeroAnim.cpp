#include "Tervalo/Heroes/HeroAnim.h"

#include "Tervalo/Town/SleepLogic.h"
#include "Utilites/Logging/DebugCustom.h"

void HeroAnim::CloseSleepCallBack() {
    DebugCustom::Log("CloseSleepCallBack");
    if (SleepLogic* sleep = SleepLogic::GetInstance()) sleep->SetVisible(false);
}

void HeroAnim::RegisterMethods(stage::MethodTable& t) { t.Add(kCloseSleepCallBack, [this] { CloseSleepCallBack(); }); }
