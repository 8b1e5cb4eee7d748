// The shared helper's answer to the tower fight's warning: the formation
// screen starts the battle, or shows itself.

#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Logic/LogicCommon.h"

void LogicCommon::ReturnBattleCallBack(bool bPressedYes) {
    HeroBattleLogic* formation = HeroBattleLogic::GetInstance();
    if (formation == nullptr) return;
    if (bPressedYes) {
        formation->TryBattle();
    } else {
        formation->SetVisible(true);
    }
}
