// The game's answers to the logic hub and to the shared table rules.

#include <memory>

#include "Tervalo/GameFlow/GameLogicGameHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/GameFlow/GameTableCommonPlayer.h"
#include "Tervalo/GameFlow/GameTableCommonServices.h"
#include "TervaloUtil/Common/TableCommon.h"

void GameServices::InstallTableAndSoundHosts() {
    GameLogicManager::SetHost(std::make_shared<GameLogicGameHost>());
    TableCommon& rules = TableCommon::Instance();
    rules.SetPlayer(std::make_unique<GameTableCommonPlayer>());
    rules.SetServices(std::make_unique<GameTableCommonServices>());
}
