// The features' rows of the logic hub: the result screen's map point after
// a fight.

#include "Tervalo/Battle/BattleHubRows.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameServices.h"

void GameServices::InstallFlowRows() {
    BattleHubRows& battle = BattleHubRows::Hub();
    battle.clearMapPoint = [] { GameLogicManager::GetInstance().SetMapPointID(-1, 0, 0, -10000.0f, -10000.0f); };
}
