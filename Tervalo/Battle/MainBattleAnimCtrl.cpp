/*
 * Binds the name StartPlaySkill to a method that looks up the battle screen's instance and
 * discards the result.
 */
#include "Tervalo/Battle/MainBattleAnimCtrl.h"

#include "Stage/core/MethodTable.h"
#include "Tervalo/Battle/MainBattleLogic.h"

void MainBattleAnimCtrl::RegisterMethods(stage::MethodTable& t) {
    t.Add("StartPlaySkill", [this] { StartPlaySkill(); });
}

void MainBattleAnimCtrl::StartPlaySkill() { static_cast<void>(MainBattleLogic::GetInstance()); }
